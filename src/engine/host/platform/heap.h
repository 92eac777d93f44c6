#pragma once

namespace kivo {

/// Tunes the C heap for a game whose pictures live in its own memory, as they do under a software renderer: a block
/// the size of a picture goes back to the system as soon as it is freed. Safe to call more than once.
void keepPicturesOutOfTheHeap();

}  // namespace kivo
