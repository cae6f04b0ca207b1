#pragma once
// A comma-separated text table: rows of an id, a sub id and one text per language.
//
// The format has no quoting. Double quotes are dropped; a record ends at "#" or a line break;
// fields are split on ","; "<BR>" in a text is a line break; the first record whose id or sub id
// is empty ends the table. Ids compare as decimal text, so "01" never matches 1.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class LoadCSVEx {
 public:
  struct ColumnInfo {
    std::string id;
    std::string subId;
    std::vector<std::string> texts;  // column 0 Japanese, 1 English
  };

  LoadCSVEx() = default;
  LoadCSVEx(const std::string& path, bool withoutColumnIdx) { Load(path, withoutColumnIdx); }

  // Loads the text resource at path; a missing resource leaves the table empty.
  void Load(const std::string& path, bool withoutColumnIdx);
  // Appends the rows of a table's text. withoutColumnIdx skips the first record (a header).
  void LoadInner(std::string_view text, bool withoutColumnIdx);

  const ColumnInfo* GetData(int id, int subId) const;
  // The text of row (id, 0) in the chosen language column; empty when there is none.
  std::string GetTextData(int id) const;
  std::vector<ColumnInfo> GetDataListBySubId(int subId) const;

  const std::vector<ColumnInfo>& Rows() const { return m_columnInfoList; }
  const std::string& SourcePath() const { return m_csvFile; }

 private:
  std::vector<ColumnInfo> m_columnInfoList;
  std::string m_csvFile;
};

}  // namespace game
