/*
 * Defines the one reused predicate; set Val before each search.
 */
#include "data/rows/GameSkillDataPredicate.h"

GameSkillDataPredicate GameSkillDataPredicate::predicateFunc;
