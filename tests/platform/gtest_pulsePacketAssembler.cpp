// Re-chunking of the recorded stream: pieces of any size (and holes) become
// packets of exactly 1764 bytes, in order, with nothing lost, repeated or
// read past the end of a piece.

#include "platform/pulseLoopbackCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kPacket = pulseLoopbackCapture::packetBytes;

// One piece of the stream: `size` bytes, or a hole of `size` bytes.
struct Piece
{
    size_t size;
    bool hole = false;
};

struct Fed
{
    std::string stream;                // what the pieces held, holes as zeros
    std::vector<std::string> packets;  // what came out
    size_t pending = 0;
};

// Feeds the pieces, each from a buffer of exactly its size on the heap, so
// that AddressSanitizer sees any read past a piece.
Fed feed(const std::vector<Piece> &pieces, unsigned seed = 1)
{
    pulsePacketAssembler assembler(kPacket);
    Fed fed;
    std::mt19937 rng(seed);
    for (const Piece &p : pieces) {
        std::unique_ptr<char[]> buffer;
        if (!p.hole) {
            buffer.reset(new char[p.size]);
            for (size_t i = 0; i < p.size; ++i)
                buffer[i] = char(1 + rng() % 255);
            fed.stream.append(buffer.get(), p.size);
        } else {
            fed.stream.append(p.size, '\0');
        }
        EXPECT_TRUE(assembler.push(buffer.get(), p.size, [&](const char *data, int n) {
            fed.packets.emplace_back(data, size_t(n));
            return true;
        }));
    }
    fed.pending = assembler.pendingBytes();
    return fed;
}

void expectWholePackets(const Fed &fed)
{
    ASSERT_EQ(fed.packets.size(), fed.stream.size() / kPacket);
    EXPECT_EQ(fed.pending, fed.stream.size() % kPacket);
    for (size_t i = 0; i < fed.packets.size(); ++i) {
        ASSERT_EQ(fed.packets[i].size(), size_t(kPacket));
        EXPECT_EQ(fed.packets[i], fed.stream.substr(i * kPacket, kPacket)) << "packet " << i;
    }
}

struct Case
{
    const char *name;
    std::vector<Piece> pieces;
};

} // namespace

TEST(pulsePacketAssembler, PiecesOfAnySizeBecomeWholePackets)
{
    const std::vector<Case> cases = {
        {"exactly one packet", {{1764}}},
        {"pieces as a null sink sends them", {{780}, {284}, {700}, {1764}, {232}, {1532}}},
        {"one byte, then the rest", {{1}, {1763}, {1}}},
        {"several packets and a bit in one piece", {{3 * 1764 + 10}, {1754}}},
        {"a tail of 2 bytes", {{1766}}},
        {"empty pieces change nothing", {{0}, {900}, {0}, {864}, {0}}},
        {"a hole inside a packet", {{1000}, {1000, true}, {2000}}},
        {"a hole of two packets", {{1764 * 2, true}, {10}}},
        {"odd sizes, not a multiple of a frame", {{3}, {5}, {1757}, {1763}, {7}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectWholePackets(feed(c.pieces));
    }
}

TEST(pulsePacketAssembler, RandomPiecesJoinWithoutGapOrRepeat)
{
    std::mt19937 rng(42);
    std::uniform_int_distribution<size_t> size(0, 5000);
    std::vector<Piece> pieces;
    for (int i = 0; i < 400; ++i)
        pieces.push_back({size(rng), rng() % 17 == 0});
    expectWholePackets(feed(pieces, 7));
}

TEST(pulsePacketAssembler, StoppingDropsTheRestOfThePiece)
{
    pulsePacketAssembler assembler(kPacket);
    std::vector<char> piece(3 * kPacket + 100, 'x');
    int handed = 0;
    // Stopped after the second packet: the third and the tail are dropped.
    EXPECT_FALSE(assembler.push(piece.data(), piece.size(), [&](const char *, int) { return ++handed < 2; }));
    EXPECT_EQ(handed, 2);
    EXPECT_EQ(assembler.pendingBytes(), 0u);

    // A stop that completes a held start drops that start too.
    EXPECT_TRUE(assembler.push(piece.data(), 1000, [&](const char *, int) { return true; }));
    EXPECT_EQ(assembler.pendingBytes(), 1000u);
    EXPECT_FALSE(assembler.push(piece.data(), 2000, [&](const char *, int) { return false; }));
    EXPECT_EQ(assembler.pendingBytes(), 0u);

    // clear() drops a partial packet, as a stop does.
    EXPECT_TRUE(assembler.push(piece.data(), 500, [&](const char *, int) { return true; }));
    assembler.clear();
    int after = 0;
    EXPECT_TRUE(assembler.push(piece.data(), kPacket - 500, [&](const char *, int) { ++after; return true; }));
    EXPECT_EQ(after, 0);
    EXPECT_EQ(assembler.pendingBytes(), size_t(kPacket - 500));
}
