#pragma once

#include <algorithm>
#include <vector>

namespace game {

/// Row ids as the server lists them: gifts claimed, offers bought, sections passed.
class IdList {
public:
    template <class Range>
    void assign(const Range& ids) {
        ids_.assign(ids.begin(), ids.end());
    }

    /// Overwrites position by position, so the list never shrinks. True when it grew.
    template <class Range>
    bool overwrite(const Range& ids) {
        const auto count = static_cast<size_t>(ids.size());
        const bool grows = count > ids_.size();
        if (grows) ids_.resize(count);
        std::copy(ids.begin(), ids.end(), ids_.begin());
        return grows;
    }

    bool contains(int id) const { return std::ranges::find(ids_, id) != ids_.end(); }
    bool empty() const { return ids_.empty(); }

private:
    std::vector<int> ids_;
};

}  // namespace game
