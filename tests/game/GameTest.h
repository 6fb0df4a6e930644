#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "harness/GameDriver.h"

namespace quintara {

/// A test that plays the real game, which is not yet started when the test begins.
class GameTest : public testing::Test, protected GameDriver {};

}  // namespace quintara
