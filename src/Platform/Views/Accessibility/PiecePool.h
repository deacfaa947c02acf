#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

// Where the objects that a screen reader holds of a long list live. Main thread only.

namespace ravo {

/// The memory of objects of one type that a reader makes by the hundred thousand as it reads a long list and a change
/// of the list deletes as many at once. They live in blocks of their own, each handed back to the system as soon as
/// none lives in it: from the allocator, in among all else that the program holds, they left most of their pages in
/// use by what lay beside them, 150 MB after a search had deleted the 600,000 cells of 100,000 tracks. A type takes
/// its memory from here as a `PooledPiece`.
template <typename Piece>
class PiecePool {
public:
    static void* take() {
        Block* block = s_open ? s_open : std::exchange(s_spare, nullptr);
        if (!block) {
            block = new (std::aligned_alloc(blockSize, blockSize)) Block;
            ++s_blocks;
        }
        void* slot = block->free;
        if (slot)
            block->free = *static_cast<void**>(slot);
        else
            slot = reinterpret_cast<std::byte*>(block) + firstSlot + block->fresh++ * slotSize;
        ++block->live;
        if (block != s_open)
            open(block);
        if (!block->free && block->fresh == slotCount)
            close(block);
        return slot;
    }

    static void give(void* slot) {
        // The block that it lies in begins at the last multiple of the block's size.
        auto* block = reinterpret_cast<Block*>(
            static_cast<std::byte*>(slot) - (reinterpret_cast<std::uintptr_t>(slot) & (blockSize - 1)));
        const bool wasFull = !block->free && block->fresh == slotCount;
        *static_cast<void**>(slot) = block->free;
        block->free = slot;
        if (wasFull)
            open(block);
        if (--block->live > 0)
            return;
        close(block);
        // One stays for the next, so that a reader that makes and drops one object at a time costs no block each.
        if (s_spare) {
            std::free(s_spare);
            --s_blocks;
        }
        s_spare = new (block) Block;
    }

    /// How many blocks it holds, one of them maybe with none inside.
    static std::size_t blocks() { return s_blocks; }

private:
    struct Block {
        Block* previous = nullptr;
        Block* next = nullptr;
        void* free = nullptr;
        std::size_t fresh = 0;
        std::size_t live = 0;
    };

    /// Large enough for the allocator to map it apart from its heap, and for a reader's list to fill few.
    static constexpr std::uintptr_t blockSize = 256 * 1024;
    static constexpr std::size_t slotSize =
        (std::max(sizeof(Piece), sizeof(void*)) + alignof(Piece) - 1) / alignof(Piece) * alignof(Piece);
    static constexpr std::size_t firstSlot = (sizeof(Block) + alignof(Piece) - 1) / alignof(Piece) * alignof(Piece);
    static constexpr std::size_t slotCount = (blockSize - firstSlot) / slotSize;
    static_assert(alignof(Piece) <= alignof(std::max_align_t));

    /// Puts the block first among those with room.
    static void open(Block* block) {
        block->previous = nullptr;
        block->next = s_open;
        if (s_open)
            s_open->previous = block;
        s_open = block;
    }

    /// Takes the block out of those with room.
    static void close(Block* block) {
        if (block->previous)
            block->previous->next = block->next;
        else if (s_open == block)
            s_open = block->next;
        if (block->next)
            block->next->previous = block->previous;
        block->previous = block->next = nullptr;
    }

    /// The blocks that have room, the one used last first.
    static inline Block* s_open = nullptr;
    static inline Block* s_spare = nullptr;
    static inline std::size_t s_blocks = 0;
};

/// A base of a type whose objects live in a `PiecePool`: `class Cell final : ..., public PooledPiece<Cell>`.
template <typename Piece>
class PooledPiece {
public:
    static void* operator new(std::size_t size) {
        return size == sizeof(Piece) ? PiecePool<Piece>::take() : ::operator new(size);
    }
    static void operator delete(void* slot, std::size_t size) {
        if (size == sizeof(Piece))
            PiecePool<Piece>::give(slot);
        else
            ::operator delete(slot);
    }
};

} // namespace ravo
