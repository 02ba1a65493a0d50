/*
 * Carries the window's placement from one run to the next through a single preference string.
 * Restore must run first, as it fills the two placements the other methods compare against: _seen,
 * to notice a change between frames, and _stored, to skip writing what the preference already
 * holds.
 */
#include "app/window_keeper.h"

#include <string>

#include "app/window_state.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"

using engine::Input;
using engine::Key;
using engine::Log;
using engine::PlayerPrefs;
using engine::WindowPlacement;

void WindowKeeper::Restore()
{
    const std::optional<WindowPlacement> current = _platform.GetWindowPlacement();
    if (!current) return;
    _seen = current;
    if (!PlayerPrefs::HasKey(WindowState::PREF_KEY)) return;
    std::string why;
    std::optional<WindowPlacement> stored = WindowState::Parse(PlayerPrefs::GetString(WindowState::PREF_KEY), why);
    if (!stored) {
        // Left stored as it is until the window next changes: the player loses nothing but the old place.
        Log::Warning(std::string("The stored window state cannot be used (") + why + "): the default window");
        return;
    }
    // Kept as read, before the given size and the fitting alter it, so Store still sees a
    // difference and saves the adjusted placement.
    _stored = stored;
    WindowPlacement placement = *stored;
    if (_sizeGiven) {
        placement.size = *_sizeGiven;
        placement.fullScreen = false;
    }
    placement = WindowState::Fit(placement, _platform.Displays());
    _platform.SetWindowPlacement(placement);
    // Read back rather than assumed, so the first Update does not take the platform's own
    // adjustment for a change.
    _seen = _platform.GetWindowPlacement();
}

void WindowKeeper::Update(Clock::time_point now)
{
    std::optional<WindowPlacement> current = _platform.GetWindowPlacement();
    if (!current) return;
    const bool toggle = Input::GetKeyDown(Key::F11) || (Input::GetKeyDown(Key::Enter) && Input::GetKey(Key::Alt));
    if (toggle) {
        current->fullScreen = !current->fullScreen;
        _platform.SetWindowPlacement(*current);
        current = _platform.GetWindowPlacement();
        // A deliberate choice: kept at once, whatever happens to the run next.
        Write(*current);
        _seen = current;
        _changedAt.reset();
        return;
    }
    // Each change restarts the wait: with changes at 0 and 300 ms, the write comes at the first
    // Update from 800 ms on.
    if (current != _seen) {
        _seen = current;
        _changedAt = now;
    } else if (_changedAt && now - *_changedAt >= SETTLE) {
        _changedAt.reset();
        if (current != _stored) Write(*current);
    }
}

void WindowKeeper::Store()
{
    const std::optional<WindowPlacement> current = _platform.GetWindowPlacement();
    // An empty _stored differs from every placement, so a run without a usable preference writes
    // one here.
    if (current && current != _stored) Write(*current);
}

void WindowKeeper::Write(const WindowPlacement& placement)
{
    PlayerPrefs::SetString(WindowState::PREF_KEY, WindowState::Format(placement));
    _stored = placement;
}
