#pragma once

// All that a screen needs of the display tree and the tweens.

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/tween/Tweens.h"
