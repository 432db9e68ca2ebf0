/*
 * Implements the list operations of TStrings on top of six storage hooks that subclasses provide,
 * and TStringList keeps those items in a vector. Each public edit checks its indices, changes
 * storage through the hooks, then calls Changed. Changed either runs OnChange at once or, inside a
 * BeginUpdate/EndUpdate block, only marks that a change happened. The outermost EndUpdate then
 * reports that mark as a single OnChange.
 */
#include "platform/vcl/strings.h"

#include <algorithm>
#include <stdexcept>

namespace vcl {

TStrings::TStrings()
    : Count([this] { return GetCount(); }),
      Strings([this](int i) { return Get(i); },
              [this](int i, const std::string& s) {
                  // The index is checked here because TStringList::Put indexes its vector without
                  // checking.
                  CheckIndex(i);
                  Put(i, s);
                  Changed();
              }),
      Text([this] {
               std::string out;
               // Every line gets a trailing "\r\n", so {"a","b"} reads as "a\r\nb\r\n" and an
               // empty list reads as "".
               for (int i = 0; i < GetCount(); ++i) out += Get(i) + "\r\n";
               return out;
           },
           [this](const std::string& text) {
               // Clear and every Add report through one update block, so a whole assignment fires
               // OnChange at most once.
               BeginUpdate();
               Clear();
               size_t start = 0;
               // A trailing break adds no empty line: for "a\r\n", start becomes 3, which equals
               // the size, and the loop ends. "a\n\nb" gives "a", "", "b".
               while (start < text.size()) {
                   const size_t end = text.find_first_of("\r\n", start);
                   if (end == std::string::npos) {
                       Add(text.substr(start));
                       break;
                   }
                   Add(text.substr(start, end - start));
                   // A "\r\n" pair is skipped as one break; a lone "\r" or "\n" counts as one
                   // break each.
                   start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
               }
               EndUpdate();
           })
{
}

void TStrings::CheckIndex(int index, bool insert) const
{
    // Inserting may target one past the end, so with 3 items Insert accepts 0..3 while other calls
    // accept only 0..2.
    const int limit = insert ? GetCount() : GetCount() - 1;
    if (index < 0 || index > limit) {
        throw std::out_of_range("一覧の " + std::to_string(index) + " 番目はありません。\n操作をやり直してください。");
    }
}

void TStrings::Changed()
{
    if (updating_ > 0) {
        changedWhileUpdating_ = true;
        return;
    }
    if (OnChange) OnChange();
}

int TStrings::Add(const std::string& s)
{
    const int i = GetCount();
    InsertItem(i, s);
    Changed();
    return i;
}

void TStrings::Insert(int index, const std::string& s)
{
    CheckIndex(index, true);
    InsertItem(index, s);
    Changed();
}

void TStrings::Delete(int index)
{
    CheckIndex(index);
    DeleteItem(index);
    Changed();
}

void TStrings::Clear()
{
    // Clearing an empty list reports no change.
    if (GetCount() == 0) return;
    ClearItems();
    Changed();
}

int TStrings::IndexOf(const std::string& s) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (Get(i) == s) return i;
    }
    return -1;
}

void TStrings::Assign(const TStrings& source)
{
    BeginUpdate();
    Clear();
    AddStrings(source);
    EndUpdate();
}

void TStrings::AddStrings(const TStrings& source)
{
    BeginUpdate();
    for (int i = 0; i < source.GetCount(); ++i) Add(source.Get(i));
    EndUpdate();
}

void TStrings::Exchange(int a, int b)
{
    CheckIndex(a);
    CheckIndex(b);
    const std::string t = Get(a);
    Put(a, Get(b));
    Put(b, t);
    Changed();
}

void TStrings::Move(int from, int to)
{
    // Equal indices return before any check, so even an out-of-range pair does not throw.
    if (from == to) return;
    CheckIndex(from);
    CheckIndex(to);
    const std::string s = Get(from);
    BeginUpdate();
    DeleteItem(from);
    InsertItem(to, s);
    // DeleteItem and InsertItem do not call Changed, so the flag is set here to make EndUpdate
    // report the move.
    changedWhileUpdating_ = true;
    EndUpdate();
}

void TStrings::BeginUpdate() { ++updating_; }

void TStrings::EndUpdate()
{
    // An EndUpdate with no open block does nothing. The flag is reset before OnChange runs, so the
    // handler's own edits report normally.
    if (updating_ > 0 && --updating_ == 0 && changedWhileUpdating_) {
        changedWhileUpdating_ = false;
        if (OnChange) OnChange();
    }
}

std::vector<std::string> TStrings::ToVector() const
{
    std::vector<std::string> out;
    for (int i = 0; i < GetCount(); ++i) out.push_back(Get(i));
    return out;
}

int TStringList::Add(const std::string& s)
{
    if (!Sorted) return TStrings::Add(s);
    // This relies on the items already being in order. upper_bound places a duplicate after its
    // equals: adding "b" to {"a","b","c"} inserts at 2.
    const auto it = std::upper_bound(items_.begin(), items_.end(), s);
    const int i = static_cast<int>(it - items_.begin());
    InsertItem(i, s);
    Changed();
    return i;
}

void TStringList::Sort()
{
    std::stable_sort(items_.begin(), items_.end());
    Changed();
}

std::string TStringList::Get(int index) const
{
    CheckIndex(index);
    return items_[static_cast<size_t>(index)];
}
void TStringList::Put(int index, const std::string& s) { items_[static_cast<size_t>(index)] = s; }
int TStringList::GetCount() const { return static_cast<int>(items_.size()); }
void TStringList::InsertItem(int index, const std::string& s) { items_.insert(items_.begin() + index, s); }
void TStringList::DeleteItem(int index) { items_.erase(items_.begin() + index); }
void TStringList::ClearItems() { items_.clear(); }

}  // namespace vcl
