#pragma once

// A placeholder type of the content events; it holds nothing.
class ContentsEvent {};
