#pragma once

// A placeholder type of the templates; it holds nothing.
class UITemplateObject {};
