/*
 * Checks when the player may be asked for a review, using a preference store that holds the
 * session count and the last reviewed version as text.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "state/InitUserCommand.h"
#include "ui/rateus/ReviewState.h"

using namespace kelvaro;

namespace {

TEST(ReviewState, ReadsItsDefaultsWhenAbsentAndAsksOnlyAfterTwoSessionsOncePerVersion) {
    engine::PreferenceStore store;
    store.Open("");
    EXPECT_EQ(ReviewState::sessions(store), 0);
    EXPECT_EQ(ReviewState::appVersionReviewed(store), "-1");
    // No sessions yet, so the answer is no even though the stored version "-1" differs from "1.0".
    EXPECT_FALSE(ReviewState::ShouldReview(store, "1.0"));

    engine::LogCapture log;
    ReviewState::SetSessions(store, 2);
    EXPECT_TRUE(log.Contains("[StorageService::Save] Saving data with key = Rating_sessions"));
    EXPECT_EQ(store.Get("Rating_sessions"), "2");
    EXPECT_TRUE(ReviewState::ShouldReview(store, "1.0"));
    EXPECT_TRUE(log.Contains("[StorageService::Load] Loading data for key = Rating_sessions"));

    // The start-up request writes the version under the same key that this state reads.
    store.Set(InitUserCommand::REVIEWED_VERSION_KEY, "1.0");
    EXPECT_EQ(ReviewState::appVersionReviewed(store), "1.0");
    EXPECT_FALSE(ReviewState::ShouldReview(store, "1.0"));
    // The count is still 2, so a version other than the stored one is enough to ask again.
    EXPECT_TRUE(ReviewState::ShouldReview(store, "1.1"));

    // Text that is not a number reads as 0, the same as a missing key.
    store.Set("Rating_sessions", "lots");
    EXPECT_EQ(ReviewState::sessions(store), 0);
}

}  // namespace
