#pragma once
// The platform of tests, bots and the headless host: nothing reaches the
// device; opened links are recorded (the latest RECORDS_KEPT), and the
// clock starts at a fixed moment.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

class HeadlessPlatform : public Platform {
public:
    // A fixed start so seeded runs repeat exactly (2023-11-14 22:13:20 UTC).
    static constexpr double DEFAULT_UNIX_TIME = 1'700'000'000.0;

    HeadlessPlatform() { SetUnixTime(DEFAULT_UNIX_TIME); }

    bool IsMobile() const override { return isMobile_; }
    // Empty unless set: a headless run keeps files only where it is told to.
    std::string UserDataDirectory() const override { return userDataDirectory_; }
    // Empty and false unless set: a headless run is English and full of motion unless told otherwise.
    std::vector<std::string> PreferredLocales() const override { return locales_; }
    bool PrefersReducedMotion() const override { return reducedMotion_; }

    void SetIsMobile(bool mobile) { isMobile_ = mobile; }
    void SetUserDataDirectory(std::string dir) { userDataDirectory_ = std::move(dir); }
    void SetPreferredLocales(std::vector<std::string> locales) { locales_ = std::move(locales); }
    void SetPrefersReducedMotion(bool reduced) { reducedMotion_ = reduced; }

    // The latest links, oldest first.
    const std::vector<std::string>& OpenedURLs() const { return openedURLs_; }
    // Forgets the kept links and vibrations; VibrationCount stays.
    void ClearRecords() {
        openedURLs_.clear();
        ForgetVibrations();
    }

protected:
    void LaunchURL(const std::string& url) override { Keep(openedURLs_, url); }

private:
    bool isMobile_ = false;
    std::string userDataDirectory_;
    std::vector<std::string> locales_;
    bool reducedMotion_ = false;
    std::vector<std::string> openedURLs_;
};

}  // namespace engine
