#pragma once

// Marks the team-select content; it has no members.
class MirelTeamSelect {};
