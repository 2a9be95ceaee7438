#pragma once

// Says on stderr when no installed font can show Korean, once the
// application object exists: every text of the game would show as boxes.
// The game starts all the same.
void WarnWithoutKoreanFont();
