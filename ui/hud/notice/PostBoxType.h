#pragma once

// The post box kinds; their names are part of the post box notice keys.
enum class PostBoxType : int { None = -1, AccountPost = 0, CharacterPost = 1, NoticePost = 2 };
