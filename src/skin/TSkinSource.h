#pragma once
// Base of the two stored-skin components: remembers the skin descriptions that refer to
// it, so that its destruction clears their reference (their loaded skin stays).

#include <algorithm>
#include <vector>

namespace skin {

class TSkinData;

class TSkinSource {
public:
    TSkinSource() = default;
    TSkinSource(const TSkinSource&) = delete;
    TSkinSource& operator=(const TSkinSource&) = delete;
    virtual ~TSkinSource();

    void AddReferrer(TSkinData* data) { referrers_.push_back(data); }
    void RemoveReferrer(TSkinData* data) {
        referrers_.erase(std::remove(referrers_.begin(), referrers_.end(), data), referrers_.end());
    }

private:
    std::vector<TSkinData*> referrers_;
};

}  // namespace skin
