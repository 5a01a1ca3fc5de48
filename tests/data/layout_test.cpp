#include <gtest/gtest.h>

#include "data/records.h"
#include "data/recordcodec.h"

using namespace data;

// Every record type's fields follow one another without gap or overlap and
// end at the record's data length.
TEST(RecordLayout, FieldsAreContiguous) {
  EXPECT_TRUE(layoutIsContiguous<PlayerRecord>());
  EXPECT_TRUE(layoutIsContiguous<PlayerCounterRecord>());
  EXPECT_TRUE(layoutIsContiguous<TeamAdminRecord>());
  EXPECT_TRUE(layoutIsContiguous<ScheduleRecord>());
  EXPECT_TRUE(layoutIsContiguous<PlayingFieldRecord>());
  EXPECT_TRUE(layoutIsContiguous<GameStatsRecord>());
  EXPECT_TRUE(layoutIsContiguous<LineupRecord>());
}
