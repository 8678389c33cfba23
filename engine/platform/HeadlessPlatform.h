#pragma once
// The platform of tests, bots and the headless host: nothing reaches the
// device; vibrations and opened links are recorded, the clock is set by hand.

#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

class HeadlessPlatform : public Platform {
public:
    // A fixed start so seeded runs repeat exactly (2023-11-14 22:13:20 UTC).
    static constexpr double DEFAULT_UNIX_TIME = 1'700'000'000.0;

    void Vibrate(int64_t milliseconds) override { vibrations_.push_back(milliseconds); }
    double UnixTime() const override { return unixTime_; }
    bool IsMobile() const override { return isMobile_; }
    // Empty unless set: a headless run keeps files only where it is told to.
    std::string UserDataDirectory() const override { return userDataDirectory_; }

    void SetUnixTime(double seconds) { unixTime_ = seconds; }
    void AdvanceClock(double seconds) { unixTime_ += seconds; }
    void SetIsMobile(bool mobile) { isMobile_ = mobile; }
    void SetUserDataDirectory(std::string dir) { userDataDirectory_ = std::move(dir); }

    const std::vector<int64_t>& Vibrations() const { return vibrations_; }
    const std::vector<std::string>& OpenedURLs() const { return openedURLs_; }
    void ClearRecords() { vibrations_.clear(); openedURLs_.clear(); }

protected:
    void LaunchURL(const std::string& url) override { openedURLs_.push_back(url); }

private:
    double unixTime_ = DEFAULT_UNIX_TIME;
    bool isMobile_ = false;
    std::string userDataDirectory_;
    std::vector<int64_t> vibrations_;
    std::vector<std::string> openedURLs_;
};

}  // namespace engine
