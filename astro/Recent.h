// The one way the engine and the calendar keep a value for speed: the last N
// values asked for, each under the exact key it was computed for. A value is
// given again only for a key equal to its own, so what is kept never changes
// a result (TimeFunc.h lists what is kept where).
#pragma once

#include <array>
#include <cstddef>

namespace TimeFunc {

// The values of the last N keys put; a new key replaces the oldest.
template <class TKey, class TValue, std::size_t N>
class TRecent {
public:
    const TValue* Find(const TKey& key) const {
        for (std::size_t i = 0; i < count_; ++i)
            if (keys_[i] == key)
                return &values_[i];
        return nullptr;
    }
    TValue* Find(const TKey& key) {
        return const_cast<TValue*>(static_cast<const TRecent&>(*this).Find(key));
    }
    TValue& Put(const TKey& key, const TValue& value) {
        const std::size_t i = next_;
        keys_[i] = key;
        values_[i] = value;
        next_ = (next_ + 1) % N;
        if (count_ < N)
            ++count_;
        return values_[i];
    }
    void Clear() { count_ = next_ = 0; }

private:
    std::array<TKey, N> keys_{};
    std::array<TValue, N> values_{};
    std::size_t count_ = 0, next_ = 0;
};

} // namespace TimeFunc
