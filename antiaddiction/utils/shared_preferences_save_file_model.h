// The kit store's in-memory model: four typed lists of key/value items, and its JSON form.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace game {

enum class e_DataType { STRING = 0, INT = 1, FLOAT = 2, BOOL = 3 };

// What every item of the store answers, whatever its value type.
class IDataItem {
 public:
  virtual ~IDataItem() = default;
  virtual const std::string& GetKey() const = 0;
  virtual e_DataType GetDataType() const = 0;
};

template <typename V, e_DataType kType>
struct DataItem : IDataItem {
  DataItem() = default;
  DataItem(std::string key, V value) : Key(std::move(key)), Value(std::move(value)) {}
  const std::string& GetKey() const override { return Key; }
  e_DataType GetDataType() const override { return kType; }

  std::string Key;
  V Value{};
};

using StringItem = DataItem<std::string, e_DataType::STRING>;
using IntItem = DataItem<int32_t, e_DataType::INT>;
using FloatItem = DataItem<float, e_DataType::FLOAT>;
using BoolItem = DataItem<bool, e_DataType::BOOL>;

struct SharedPreferencesSaveFileModel {
  std::vector<StringItem> StringData;
  std::vector<IntItem> IntData;
  std::vector<FloatItem> FloatData;
  std::vector<BoolItem> BoolData;

  // Compact JSON, members in the order above, every list present ([] when empty).
  std::string ToJson() const;
  // Throws nlohmann::json::exception when the text is not such an object; a missing list is
  // read as empty. An item whose value is not of its list's type or out of its range is left out,
  // with a line in `refused` when given.
  static SharedPreferencesSaveFileModel FromJson(const std::string& text,
                                                 std::vector<std::string>* refused = nullptr);
};

}  // namespace game
