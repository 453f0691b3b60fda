#pragma once

// An emotion an actor can show. Values are those used in data and on the wire.
enum class EmotionType : int { Default = 0, Smile = 1, Laugh = 2, Angry = 3, Cry = 4, Surprize = 5, Affection = 6, Sweat = 7, Stun = 8, EncounterEnemy = 9, SearchEnemy = 10, Custom_Animation = 11, Max = 12 };
