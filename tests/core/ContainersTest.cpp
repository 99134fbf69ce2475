/*
 * Puts the containers, pools, byte buffer and task-polling routine through ordinary use and their
 * edges: full, empty, out of range, released twice. Cases on the engine fixture can take expected
 * entries off the log or step frames; the two-thread ring case needs neither and is a plain TEST.
 * The order of calls matters within a case, since each check rests on what the earlier calls left
 * in the container.
 */
#include <thread>

#include "core/LoadTaskBase.h"
#include "core/containers/LuaByteBuffer.h"
#include "core/containers/Pools.h"
#include "core/containers/RingBuffer.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Tavlo;
using Containers = EngineTest;

TEST_F(Containers, RingWorksAtBothEndsAndRefusesWhenFull) {
    RingBuffer<std::string> ring(3);
    EXPECT_TRUE(ring.PushBack("b") && ring.PushFront("a") && ring.PushBack("c"));
    EXPECT_FALSE(ring.PushFront("refused"));
    EXPECT_EQ(TakeLogged(LogType::Warning, "RingBuffer:RingBuffer Is Full !!!"), 1);
    // Indices 3 and -1 lie outside the three items and add an empty string, so the sum is "a" +
    // "b" + "c".
    EXPECT_EQ(ring.GetFront() + ring[1] + ring.GetBack() + ring[3] + ring[-1], "abc");
    EXPECT_EQ(ring.PopBack(), "c");
    EXPECT_EQ(ring.PopFront(), "a");
    ring.Clear();
    EXPECT_EQ(ring.PopFront() + ring.GetBack(), "");
}

TEST(RingOnTwoThreads, DeliversEverythingInOrder) {
    constexpr int kCount = 20'000;
    // With 64 places for 20,000 items the producer has to wait for the consumer, so the full and
    // wrapped states are reached as well. Items that can only be moved also show that nothing is
    // copied.
    RingBuffer<std::unique_ptr<int>> ring(64);
    // Declared after the ring, so its destructor joins the producer before the ring is destroyed.
    const std::jthread producer([&] {
        for (int i = 0; i < kCount; ++i) {
            while (ring.Full()) std::this_thread::yield();
            ring.PushBack(std::make_unique<int>(i));
        }
    });
    for (int i = 0; i < kCount; ++i) {
        while (ring.Empty()) std::this_thread::yield();
        EXPECT_EQ(*ring.PopFront(), i);
    }
}

TEST_F(Containers, QuickListFillsGapsFromTheBack) {
    QuickList<char> list;
    for (const char c : {'A', 'B', 'C'}) list.Add(c);
    // The last item fills the gap, leaving C, B. Index 5 is out of range and changes nothing, and
    // popping the emptied list gives 0.
    list.RemoveAt(0);
    list.RemoveAt(5);
    EXPECT_EQ(list.PopBack(), 'B');
    EXPECT_EQ(list.PopBack(), 'C');
    EXPECT_EQ(list.PopBack(), 0);
}

TEST_F(Containers, PoolsReuseButNeverHandOutOneObjectTwice) {
    // The allocator keeps one object, so the second one freed is dropped: Alloc gives back 1, then
    // a new zero.
    CachedAllocator<int> allocator(1);
    for (const int value : {1, 2}) allocator.Free(std::make_shared<int>(value));
    EXPECT_EQ(*allocator.Alloc(), 1);
    EXPECT_EQ(*allocator.Alloc(), 0);

    const auto list = ListPool<int>::Get();
    list->push_back(1);
    ListPool<int>::Release(list);
    ListPool<int>::Release(list);
    EXPECT_EQ(TakeLogged(LogType::Error, "already released to pool"), 1);
    EXPECT_EQ(ListPool<int>::Get(), list);
    EXPECT_THAT(*list, IsEmpty());
    EXPECT_NE(ListPool<int>::Get(), list);
}

TEST_F(Containers, ByteBufferReusesItsStorage) {
    LuaByteBuffer buffer(Bytes(100));
    int offset = 1;
    // The call moves offset from 1 to 3. Repeated, it would need two bytes where the source has
    // one left, so it throws.
    buffer.Copy(AsBytes("abcd"), offset, 2);
    EXPECT_EQ(AsText(buffer.bytes()), "bc");
    EXPECT_EQ(buffer.buffer.size(), 100u);
    EXPECT_THROW(buffer.Copy(AsBytes("abcd"), offset, 2), Error);
}

TEST_F(Containers, ARoutinePollsItsTaskOnceAFrame) {
    struct Countdown final : LoadTaskBase {
        void DoUpdate() override { _done = --left == 0; }
        int left = 0;
    };
    const Ref<Behaviour> owner = Spawn<Behaviour>();
    for (const auto [polls, frames] : {std::pair(1, 1), std::pair(3, 2)}) {
        const auto task = std::make_shared<Countdown>();
        task->left = polls;
        const RoutineHandle waiting = owner->StartRoutine(CoWaitFor(task));
        Step(frames - 1);
        EXPECT_TRUE(waiting.IsRunning());
        Step();
        EXPECT_FALSE(waiting.IsRunning());
        // A poll after the task was done would take left below zero.
        EXPECT_EQ(task->left, 0);
    }
}

}  // namespace
}  // namespace Testing
