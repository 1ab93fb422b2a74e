// Table mappings of the record types.
#include "runtime/data/records.h"

namespace game {

// Ties the record types to their tables, with one mapping per type that callers share by
// reference. A mapping lists column names beside record members, and its constructor derives the
// create, drop, insert and index texts from that list. The order of entries is also the order of
// the insert's parameters, and because the importer binds cells by position, it must match the
// order of columns in the sheet. Reading rows goes by column name instead and does not depend on
// the order.
const TableMap<ObjectDataSource>& ObjectDataSource::table() {
  using M = TableMap<ObjectDataSource>;
  // Built on the first call and kept until the program ends, so references to the map and its SQL
  // texts stay valid. The key `id` is left out of the insert, which makes `name_jp` parameter 1
  // and `trigger_data` parameter 6.
  static const M map("ObjectDataSource",
                     {
                         M::key("id", &ObjectDataSource::id),
                         M::text("name_jp", &ObjectDataSource::name_jp),
                         M::text("name", &ObjectDataSource::name),
                         M::text("stat", &ObjectDataSource::stat),
                         M::text("section_data", &ObjectDataSource::section_data),
                         M::text("action_data", &ObjectDataSource::action_data),
                         M::text("trigger_data", &ObjectDataSource::trigger_data),
                     },
                     // every state read and write goes by key
                     {"name"});
  return map;
}

const TableMap<ProgressDataSource>& ProgressDataSource::table() {
  using M = TableMap<ProgressDataSource>;
  // `stage_no` is the seventh and last insert parameter. The importer finds it by this exact name
  // to decide which lines to skip, so a rename has to be made there too.
  static const M map("ProgressDataSource",
                     {
                         M::key("id", &ProgressDataSource::id),
                         M::text("object_name", &ProgressDataSource::object_name),
                         M::text("clear_stat", &ProgressDataSource::clear_stat),
                         M::integer("is_hint", &ProgressDataSource::is_hint),
                         M::integer("is_answer", &ProgressDataSource::is_answer),
                         M::integer("isclear", &ProgressDataSource::isclear),
                         M::integer("hint_no", &ProgressDataSource::hint_no),
                         M::integer("stage_no", &ProgressDataSource::stage_no),
                     },
                     // every state write looks up the key's pending steps
                     {"object_name"});
  return map;
}

const TableMap<SaveDataSource>& SaveDataSource::table() {
  using M = TableMap<SaveDataSource>;
  // The insert takes twelve values, so a sheet line with eleven cells is skipped. No column is
  // listed for an index, which leaves `index_sql` empty for this table.
  static const M map("SaveDataSource",
                     {
                         M::key("id", &SaveDataSource::id),
                         M::integer("stage", &SaveDataSource::stage),
                         M::integer("stageclear_flg", &SaveDataSource::stageclear_flg),
                         M::integer("hint1_flg", &SaveDataSource::hint1_flg),
                         M::integer("hint2_flg", &SaveDataSource::hint2_flg),
                         M::integer("hint3_flg", &SaveDataSource::hint3_flg),
                         M::integer("answer1_flg", &SaveDataSource::answer1_flg),
                         M::integer("answer2_flg", &SaveDataSource::answer2_flg),
                         M::integer("shortstory_flg", &SaveDataSource::shortstory_flg),
                         M::integer("minigame1_flg", &SaveDataSource::minigame1_flg),
                         M::integer("minigame2_flg", &SaveDataSource::minigame2_flg),
                         M::integer("minigame3_flg", &SaveDataSource::minigame3_flg),
                         M::integer("minigame4_flg", &SaveDataSource::minigame4_flg),
                     });
  return map;
}

}  // namespace game
