/*
 * Checks that a bare engine can be built and stepped once.
 */
#include <gtest/gtest.h>
#include "engine/core/engine.h"
TEST(Smoke, Builds) { eng::Engine e; e.step(); }
