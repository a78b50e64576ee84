/*
 * Names the fade that is running or has just ended; None means idle.
 */
#pragma once

enum class FadeState { None, FadeIn, FadeOut };
