#pragma once
// A list as the stored records know it: content plus the backing capacity and the change counter
// that the runtime's generic list keeps, so a record read and written back keeps its exact shape.
// A list field may also be stored as null (never created): such a list reads as empty, is written back as null,
// and becomes a list at its first change.
#include <cstdint>
#include <stdexcept>
#include <vector>

template <typename T>
class RecordList {
public:
    RecordList() = default;
    RecordList(std::vector<T> items, int32_t capacity, int32_t version)
        : _items(std::move(items)), _capacity(capacity), _version(version)
    {
        if (_capacity < static_cast<int32_t>(_items.size())) _capacity = static_cast<int32_t>(_items.size());
    }

    // --- a list field stored as null
    static RecordList Null()
    {
        RecordList list;
        list._null = true;
        return list;
    }
    bool IsNull() const { return _null; }

    // --- content
    int32_t Count() const { return static_cast<int32_t>(_items.size()); }
    bool Empty() const { return _items.empty(); }
    const T& operator[](int32_t i) const { return _items.at(static_cast<size_t>(i)); }
    T& At(int32_t i) { return _items.at(static_cast<size_t>(i)); }
    const std::vector<T>& Items() const { return _items; }

    // --- changes (each counts as one change, like the runtime's list)
    void Add(T value)
    {
        if (Count() == _capacity) _capacity = _capacity == 0 ? 4 : _capacity * 2;
        _items.push_back(std::move(value));
        Changed();
    }
    void Set(int32_t i, T value)
    {
        _items.at(static_cast<size_t>(i)) = std::move(value);
        Changed();
    }
    void RemoveAt(int32_t i)
    {
        if (i < 0 || i >= Count()) throw std::out_of_range("RecordList::RemoveAt");
        _items.erase(_items.begin() + i);
        Changed();
    }
    void Clear()
    {
        _items.clear();
        Changed();
    }

    // --- stored shape
    int32_t Capacity() const { return _capacity; }
    int32_t Version() const { return _version; }

    bool operator==(const RecordList& other) const = default;

private:
    // The counter wraps like the runtime's (a stored record may hold any value in it).
    void Changed()
    {
        _version = static_cast<int32_t>(static_cast<uint32_t>(_version) + 1u);
        _null = false;
    }

    std::vector<T> _items;
    int32_t _capacity = 0;
    int32_t _version = 0;
    bool _null = false;
};
