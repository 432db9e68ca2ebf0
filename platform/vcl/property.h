/*
 * Binds a name to a pair of functions, so that reading it or assigning to it calls into whatever
 * stands behind it, such as a widget. TProperty reads and writes, and TReadOnly only reads.
 * TIndexedProperty hands out a short-lived TItem for each index, and the TItem calls the bound
 * functions with that index. None of them stores a value: every read calls the getter again, so
 * two reads can differ if the widget changed in between.
 */
#pragma once
#include <functional>
#include <type_traits>
#include <utility>

namespace vcl {

/// A value reached through a getter and a setter, so that `Label1->Caption = "x";` and
/// `std::string s = Edit1->Text;` update and read the widget behind it.
/// Copying a property copies its value, never its binding.
template <typename T>
class TProperty {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    TProperty(Getter get, Setter set) : get_(std::move(get)), set_(std::move(set)) {}
    // Deleted so that a property cannot be built from another one and so share or lose its
    // binding; assignment below copies the value instead.
    TProperty(const TProperty&) = delete;

    TProperty& operator=(const T& v)
    {
        set_(v);
        return *this;
    }
    // Reads the other property through its getter and passes the value to this one's setter:
    // `Edit2->Text = Edit1->Text` copies the text and leaves both bindings as they were.
    TProperty& operator=(const TProperty& o)
    {
        set_(o.get_());
        return *this;
    }
    // Accepts any type T can be built from, such as a string literal for a std::string property. T
    // itself is left out so that the plain overload above handles it without ambiguity.
    template <typename U>
        requires std::is_constructible_v<T, const U&> && (!std::is_same_v<std::decay_t<U>, T>)
    TProperty& operator=(const U& v)
    {
        set_(T(v));
        return *this;
    }

    operator T() const { return get_(); }
    T operator()() const { return get_(); }
    T Get() const { return get_(); }

    // One getter call and then one setter call: with a value of 5, `+= 3` reads 5 and writes 8.
    TProperty& operator+=(const T& v)
    {
        set_(get_() + v);
        return *this;
    }
    TProperty& operator-=(const T& v)
    {
        set_(get_() - v);
        return *this;
    }

    friend bool operator==(const TProperty& a, const T& b) { return a.get_() == b; }
    friend bool operator==(const T& a, const TProperty& b) { return a == b.get_(); }
    friend auto operator+(const TProperty& a, const T& b) { return a.get_() + b; }
    friend auto operator+(const T& a, const TProperty& b) { return a + b.get_(); }

private:
    Getter get_;
    Setter set_;
};

/// A value that can only be read (`Items->Count`).
template <typename T>
class TReadOnly {
public:
    explicit TReadOnly(std::function<T()> get) : get_(std::move(get)) {}
    TReadOnly(const TReadOnly&) = delete;
    TReadOnly& operator=(const TReadOnly&) = delete;
    operator T() const { return get_(); }
    T operator()() const { return get_(); }
    friend bool operator==(const TReadOnly& a, const T& b) { return a.get_() == b; }
    friend auto operator+(const TReadOnly& a, const T& b) { return a.get_() + b; }
    friend auto operator-(const TReadOnly& a, const T& b) { return a.get_() - b; }

private:
    std::function<T()> get_;
};

/// An indexed value (`Items->Strings[i]`, `Selected[i]`, `ColWidths[c]`): `P[i]` reads and
/// `P[i] = v` writes through the bound functions.
template <typename T>
class TIndexedProperty {
public:
    using Getter = std::function<T(int)>;
    using Setter = std::function<void(int, const T&)>;

    // Holds a pointer to its property and the index, so it must not outlive the property it came
    // from.
    class TItem {
    public:
        TItem(const TIndexedProperty* p, int i) : p_(p), i_(i) {}
        TItem& operator=(const T& v)
        {
            p_->set_(i_, v);
            return *this;
        }
        // `A[i] = B[j]` reads item j of B and writes the value into item i of A; the binding is
        // not copied.
        TItem& operator=(const TItem& o)
        {
            p_->set_(i_, T(o));
            return *this;
        }
        operator T() const { return p_->get_(i_); }
        T operator()() const { return p_->get_(i_); }
        friend bool operator==(const TItem& a, const T& b) { return T(a) == b; }
        friend auto operator+(const TItem& a, const T& b) { return T(a) + b; }
        friend auto operator+(const T& a, const TItem& b) { return a + T(b); }

    private:
        const TIndexedProperty* p_;
        int i_;
    };

    TIndexedProperty(Getter get, Setter set) : get_(std::move(get)), set_(std::move(set)) {}
    TIndexedProperty(const TIndexedProperty&) = delete;
    TIndexedProperty& operator=(const TIndexedProperty&) = delete;

    TItem operator[](int i) const { return TItem(this, i); }

private:
    Getter get_;
    Setter set_;
};

}  // namespace vcl
