#pragma once

#include "engine/core/event.h"

// Hands work from any thread to the main one, which runs it in order at the start of the next frame.
namespace kb::MainThread {

void Enqueue(Action work);
void Drain();
void Discard();

}  // namespace kb::MainThread
