#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/property.h"

namespace vcl {

/// A list of texts, as list boxes, combo boxes, memos and radio groups hold their items.
class TStrings {
public:
    TStrings();
    virtual ~TStrings() = default;
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;

    TReadOnly<int> Count;
    TIndexedProperty<std::string> Strings;
    /// All lines joined by line breaks; setting it splits at "\r\n", "\n" or "\r".
    TProperty<std::string> Text;

    [[nodiscard]] std::string operator[](int i) const { return Get(i); }
    /// Appends a text; returns its index.
    virtual int Add(const std::string& s);
    void Insert(int index, const std::string& s);
    void Delete(int index);
    void Clear();
    [[nodiscard]] int IndexOf(const std::string& s) const;
    void Assign(const TStrings& source);
    void AddStrings(const TStrings& source);
    void Exchange(int a, int b);
    void Move(int from, int to);
    /// Changes between BeginUpdate and EndUpdate are reported once, at the end.
    void BeginUpdate();
    void EndUpdate();
    [[nodiscard]] std::vector<std::string> ToVector() const;

    /// Called after every change (once per update block).
    std::function<void()> OnChange;

protected:
    [[nodiscard]] virtual std::string Get(int index) const = 0;
    virtual void Put(int index, const std::string& s) = 0;
    [[nodiscard]] virtual int GetCount() const = 0;
    virtual void InsertItem(int index, const std::string& s) = 0;
    virtual void DeleteItem(int index) = 0;
    virtual void ClearItems() = 0;
    void Changed();
    void CheckIndex(int index, bool insert = false) const;

private:
    int updating_ = 0;
    bool changedWhileUpdating_ = false;
};

/// Texts kept in memory.
class TStringList : public TStrings {
public:
    TStringList() = default;
    /// Keeps the list in ascending order (binary code order); Add inserts in place.
    bool Sorted = false;
    int Add(const std::string& s) override;
    void Sort();

protected:
    [[nodiscard]] std::string Get(int index) const override;
    void Put(int index, const std::string& s) override;
    [[nodiscard]] int GetCount() const override;
    void InsertItem(int index, const std::string& s) override;
    void DeleteItem(int index) override;
    void ClearItems() override;

private:
    std::vector<std::string> items_;
};

}  // namespace vcl
