// The record types of the game database, one per table, each member named like its column.
#pragma once

#include <string>

#include "runtime/data/table_map.h"

namespace game {

// Flag values shared by every table: 1 done (or unlocked), 9 not yet.
inline constexpr int kFlagDone = 1;
inline constexpr int kFlagNotYet = 9;

// One tappable object or item with its saved state.
struct ObjectDataSource {
  int id = 0;
  std::string name_jp;
  std::string name;          // the object key
  std::string stat;          // the saved state; empty while untouched
  std::string section_data;  // area letter "A" to "G"
  std::string action_data;   // what a tap does
  std::string trigger_data;  // stored with "@" for every comma

  static const TableMap<ObjectDataSource>& table();
};

// One progress step, in the order the steps are meant to be done.
struct ProgressDataSource {
  int id = 0;
  std::string object_name;
  std::string clear_stat;
  int is_hint = kFlagNotYet;
  int is_answer = kFlagNotYet;
  int isclear = kFlagNotYet;
  int hint_no = 0;
  int stage_no = 0;

  static const TableMap<ProgressDataSource>& table();
};

// One row of flags per stage.
struct SaveDataSource {
  int id = 0;
  int stage = 0;
  int stageclear_flg = kFlagNotYet;
  int hint1_flg = kFlagNotYet;
  int hint2_flg = kFlagNotYet;
  int hint3_flg = kFlagNotYet;
  int answer1_flg = kFlagNotYet;
  int answer2_flg = kFlagNotYet;
  int shortstory_flg = kFlagNotYet;
  int minigame1_flg = kFlagNotYet;
  int minigame2_flg = kFlagNotYet;
  int minigame3_flg = kFlagNotYet;
  int minigame4_flg = kFlagNotYet;

  static const TableMap<SaveDataSource>& table();
};

}  // namespace game
