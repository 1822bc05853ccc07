// Keeping the process's resident memory close to what it holds: freed images and textures go back
// to the system instead of staying in the C library's heap for the next scene.
#pragma once

namespace sp {

// Large blocks (decoded images, texture storage in a software GL driver) are mapped on their own
// and unmapped when freed. Without it the C library raises its mapping threshold after the first
// free of such a block, and later images land in the heap, where a scene's freed textures stay
// resident under the next scene's. Call early: blocks allocated before it stay where they are.
void mapLargeBlocksApart();

// Returns the heap's free pages to the system; for scene changes, after the old scene's images went.
void returnFreedMemory();

}  // namespace sp
