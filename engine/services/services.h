#pragma once
// The outside services the game uses: the per-user data directory, quitting, opening
// a web page, the screen's size and the advertising stand-in. One per world.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/world_part.h"
#include "engine/services/ads.h"
#include "engine/services/file_writer.h"
#include "engine/services/screen.h"

namespace engine {

class World;

class Services : public WorldPart {
public:
    // The folder under the user's data home (data_directory.h).
    static constexpr std::string_view kDataFolder = "platformer";

    explicit Services(World& world);

    // ---- data directory
    // The per-user data directory (XDG rules) unless set; opened on first use. A
    // directory that cannot be used logs one error line and is returned all the
    // same, so that the file operation on it reports its own failure.
    const std::filesystem::path& dataDir();
    // Opens the directory now if it is not open yet: creates it when missing, checks
    // that the game may use it, and removes the temporary files of saves that were
    // killed. Returns "" or one line naming the directory and the cause.
    const std::string& openDataDir();
    // Overrides it (the --data-dir flag, tests); created on its next use.
    void setDataDir(std::filesystem::path dir);

    // ---- files written off the frame (file_writer.h): a scene change, the end of the
    // world and finishWrites() wait for what is pending; errors reach the log by the
    // next frame.
    void writeFileInBackground(std::filesystem::path target, std::vector<std::uint8_t> bytes) {
        writer_.write(std::move(target), std::move(bytes));
    }
    void finishWrites() { writer_.finish(); }
    bool writing() const { return writer_.busy(); }
    void beginFrame() override { writer_.reportErrors(); }
    void beforeSceneChange() override { writer_.finish(); }

    // ---- quitting: the main loop ends after the frame that asked
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // ---- the window's recording of the run (game --record FILE)
    // The window hands in how to write the recording so far; the pause panel's "save
    // replay" entry asks for it and shows only while there is one.
    void setReplaySaver(std::function<std::string()> save) { replaySaver_ = std::move(save); }
    bool recordingReplay() const { return static_cast<bool>(replaySaver_); }
    // Writes the recording so far: an empty string, or why it could not.
    std::string saveReplay() { return replaySaver_ ? replaySaver_() : "no run is being recorded"; }

    // ---- web pages
    // Opens an http:// or https:// address (web_address.h) in the browser when the
    // game has a window; a headless game only records it. Any other address is
    // refused with an error line. Returns whether it was accepted.
    bool openUrl(std::string_view address);
    const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }
    void setHasWindow(bool hasWindow) { hasWindow_ = hasWindow; }

    // ---- screen, in pixels
    const Screen& screen() const { return screen_; }
    void setScreenSize(int width, int height);
    // The window's resize: sets the size, then calls onScreenResized on every shown
    // component.
    void resizeScreen(int width, int height);

    Ads& ads() { return ads_; }
    const Ads& ads() const { return ads_; }

private:
    World& world_;
    std::function<std::string()> replaySaver_;
    std::filesystem::path dataDir_;
    bool dataDirReady_ = false;
    std::string dataDirProblem_;
    bool quitRequested_ = false;
    bool hasWindow_ = false;
    std::string lastOpenedUrl_;
    Screen screen_;
    Ads ads_;
    FileWriter writer_;  // last: ends (finishing its writes) before the rest
};

}  // namespace engine
