#pragma once
// The platform of tests, bots and the headless host: nothing reaches the
// device; vibrations and opened links are recorded, the clock is set by hand.
// Only the latest RECORDS_KEPT of each are kept, so a long run stays small.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

class HeadlessPlatform : public Platform {
public:
    // A fixed start so seeded runs repeat exactly (2023-11-14 22:13:20 UTC).
    static constexpr double DEFAULT_UNIX_TIME = 1'700'000'000.0;
    static constexpr size_t RECORDS_KEPT = 256;

    void Vibrate(int64_t milliseconds) override {
        Keep(vibrations_, milliseconds);
        ++vibrationCount_;
    }
    double UnixTime() const override { return unixTime_; }
    bool IsMobile() const override { return isMobile_; }
    // Empty unless set: a headless run keeps files only where it is told to.
    std::string UserDataDirectory() const override { return userDataDirectory_; }

    void SetUnixTime(double seconds) { unixTime_ = seconds; }
    void AdvanceClock(double seconds) { unixTime_ += seconds; }
    void SetIsMobile(bool mobile) { isMobile_ = mobile; }
    void SetUserDataDirectory(std::string dir) { userDataDirectory_ = std::move(dir); }

    // The latest vibrations and links, oldest first.
    const std::vector<int64_t>& Vibrations() const { return vibrations_; }
    const std::vector<std::string>& OpenedURLs() const { return openedURLs_; }
    // Every vibration since the platform was made; ClearRecords leaves it.
    size_t VibrationCount() const { return vibrationCount_; }
    void ClearRecords() { vibrations_.clear(); openedURLs_.clear(); }

protected:
    void LaunchURL(const std::string& url) override { Keep(openedURLs_, url); }

private:
    template <class T>
    static void Keep(std::vector<T>& records, T record) {
        if (records.size() >= RECORDS_KEPT) records.erase(records.begin());
        records.push_back(std::move(record));
    }

    double unixTime_ = DEFAULT_UNIX_TIME;
    bool isMobile_ = false;
    std::string userDataDirectory_;
    std::vector<int64_t> vibrations_;
    std::vector<std::string> openedURLs_;
    size_t vibrationCount_ = 0;
};

}  // namespace engine
