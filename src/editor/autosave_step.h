// After each character typed in overwrite mode: the count towards the AutoSave, and the
// AutoSave itself once the count passes the limit.
#pragma once
#include "frame/next.h"

struct Editor;

Next AutoSaveStep(Editor& ed);
