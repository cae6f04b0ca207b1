/*
 * Turns a "#"-separated text table into rows and answers lookups on them. Load fetches the
 * resource and hands it to LoadInner, which cleans the text, cuts it into records and fields and
 * appends a row for each. The lookups turn their integer ids into decimal text and scan the rows
 * in file order; GetTextData also depends on CSaveData::s_settedLang at the time of the call.
 */
#include "game/data/LoadCSVEx.h"

#include "engine/core/Log.h"
#include "game/app/GameUtilityString.h"
#include "game/data/CSaveData.h"
#include "game/data/TextResource.h"

namespace game {
namespace {

// The search resumes after the inserted text, so a replacement is never scanned again. from must
// not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

void RemoveAll(std::string& text, char c) {
  std::erase(text, c);
}

std::vector<std::string> Split(const std::string& text, char separator) {
  const std::vector<std::string_view> views = GameUtility::SplitOn(text, separator);
  return {views.begin(), views.end()};
}

}  // namespace

// Rows of an earlier load stay, while m_csvFile names the latest path, which the error log quotes.
void LoadCSVEx::Load(const std::string& path, bool withoutColumnIdx) {
  m_csvFile = path;
  if (std::optional<std::string> text = ReadTextResource(path)) LoadInner(*text, withoutColumnIdx);
}

void LoadCSVEx::LoadInner(std::string_view source, bool withoutColumnIdx) {
  std::string text(source);
  RemoveAll(text, '"');
  // Line breaks become record ends; a "#" right before one already ends the record. A carriage
  // return that no "#" precedes stays, at the end of the record's last field.
  ReplaceAll(text, "#\r\n", "#");
  // Has to run before bare line breaks are replaced: "1,0,a#\n2,0,b" would otherwise become
  // "1,0,a##2,0,b", and the empty record would end the table after one row.
  ReplaceAll(text, "#\n", "#");
  ReplaceAll(text, "\n", "#");

  const std::vector<std::string> records = Split(text, '#');
  for (size_t i = withoutColumnIdx ? 1 : 0; i < records.size(); ++i) {
    const std::vector<std::string> fields = Split(records[i], ',');
    ColumnInfo row;
    row.id = fields[0];
    RemoveAll(row.id, '\n');
    if (row.id.empty()) return;  // the end of the table
    // A record with an id but no comma is logged and stops the load; rows already added stay.
    if (fields.size() < 2) {
      engine::log::Error("テキストテーブルの行が読めない: " + m_csvFile + " record " + std::to_string(i) + " \"" +
                         records[i] + "\"");
      return;
    }
    row.subId = fields[1];
    RemoveAll(row.subId, '\n');
    if (row.subId.empty()) return;
    for (size_t f = 2; f < fields.size(); ++f) {
      std::string t = fields[f];
      // Expanded only after the split, so this line break cannot end a record.
      ReplaceAll(t, "<BR>", "\n");
      row.texts.push_back(std::move(t));
    }
    m_columnInfoList.push_back(std::move(row));
  }
}

// The first of duplicate rows wins. The pointer goes into m_columnInfoList, so a later load can
// invalidate it.
const LoadCSVEx::ColumnInfo* LoadCSVEx::GetData(int id, int subId) const {
  const std::string idText = std::to_string(id);
  const std::string subText = std::to_string(subId);
  for (const ColumnInfo& row : m_columnInfoList)
    if (row.id == idText && row.subId == subText) return &row;
  return nullptr;
}

std::string LoadCSVEx::GetTextData(int id) const {
  const ColumnInfo* row = GetData(id, 0);
  const int column = CSaveData::s_settedLang;
  // A row short of the chosen column shows nothing rather than the other language.
  if (!row || column < 0 || column >= static_cast<int>(row->texts.size())) return {};
  return row->texts[static_cast<size_t>(column)];
}

std::vector<LoadCSVEx::ColumnInfo> LoadCSVEx::GetDataListBySubId(int subId) const {
  const std::string subText = std::to_string(subId);
  std::vector<ColumnInfo> rows;
  for (const ColumnInfo& row : m_columnInfoList)
    if (row.subId == subText) rows.push_back(row);
  return rows;
}

}  // namespace game
