/*
 * Checks the queue's order, its limit of 31 codes, the dropping of whole keys and the blocking
 * take. The tests that compare contents empty the queue with the non-blocking take, so they cannot
 * hang on a missing code.
 */
#include "graphics/core/key_queue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace graphics {
namespace {

std::vector<int> Drain(KeyQueue& queue) {
  std::vector<int> codes;
  while (auto code = queue.TryTake()) codes.push_back(*code);
  return codes;
}

TEST(KeyQueue, KeepsCodesInOrderAndTwoCodeKeysAsZeroThenCode) {
  KeyQueue queue;
  EXPECT_FALSE(queue.Waiting());
  queue.PushKey('a');
  queue.PushTwoCodeKey(72);
  queue.PushKey(27);
  EXPECT_TRUE(queue.Waiting());
  EXPECT_EQ(Drain(queue), (std::vector<int>{'a', 0, 72, 27}));
}

TEST(KeyQueue, HoldsThirtyOneCodesAndDropsTheOldestKeyWhenFull) {
  KeyQueue queue;
  for (int i = 1; i <= 31; ++i) queue.PushKey(std::uint8_t(i));
  EXPECT_EQ(queue.Size(), 31u);
  // The 32nd code pushes out only the oldest, 1, leaving 2 to 31 and then 100.
  queue.PushKey(100);
  std::vector<int> expected;
  for (int i = 2; i <= 31; ++i) expected.push_back(i);
  expected.push_back(100);
  EXPECT_EQ(Drain(queue), expected);
}

TEST(KeyQueue, DropsAWholeTwoCodeKeyNeverHalfOfIt) {
  KeyQueue queue;
  queue.PushTwoCodeKey(59);
  // Two codes and 29 single ones fill the queue to exactly 31.
  for (int i = 1; i <= 29; ++i) queue.PushKey(std::uint8_t(i));
  queue.PushTwoCodeKey(107);  // needs two places: the F1 key (0, 59) goes whole
  std::vector<int> codes = Drain(queue);
  ASSERT_EQ(codes.size(), 31u);
  EXPECT_EQ(codes.front(), 1);
  // The 29 single codes now hold places 0 to 28, so the new key takes 29 and 30.
  EXPECT_EQ(codes[29], 0);
  EXPECT_EQ(codes[30], 107);
}

TEST(KeyQueue, TakeWaitsForAKeyFromAnotherThread) {
  KeyQueue queue;
  std::thread producer([&] { queue.PushKey(32); });
  // Passes whether the push comes before or after the wait begins.
  EXPECT_EQ(queue.Take(), 32);
  producer.join();
}

}  // namespace
}  // namespace graphics
