/*
 * Moves a player's state between memory and storage by walking the save table, whose entries know
 * how to read and write their own fields. Load reads the items, fits the maps to the current
 * content, mends impossible values and stores the result if anything was mended. Save, Keep and
 * WriteNow gather their items in one commit that takes effect at Apply. HasSave is the question to
 * ask first: it decides between Load and StartNewPlayer.
 */
#include "game/save/LocalSave.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/storage/Commit.h"
#include "engine/time/Clock.h"
#include "game/save/MendSavedState.h"
#include "game/save/NewPlayer.h"
#include "game/save/PlayerState.h"
#include "game/save/SaveItemReader.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveTable.h"
#include "game/save/PlacedRecordRepair.h"
#include "game/save/SavedMapFit.h"

namespace catnook {

namespace {

// A wrong name is a programming mistake, hence logic_error. Inside Save it is caught like a disk
// error and gives false; WriteNow and the reading part of ReadNow let it through to the caller.
const SaveItem& StateItem(std::string_view name) {
    const SaveItem* item = FindSaveItem(name);
    if (!item || !item->HoldsState()) throw std::logic_error("no player-state key " + std::string(name));
    return *item;
}

}  // namespace

LocalSave::LocalSave(engine::Storage& storage, std::string userName, MapSlots slots, SaveBounds bounds)
    : storage_(storage), userName_(std::move(userName)), slots_(slots), bounds_(bounds) {}

std::string LocalSave::KeyOf(const SaveItem& item) const {
    return item.perUser ? UserKey(item.name, userName_) : std::string(item.name);
}

bool LocalSave::HasSave() const {
    const std::string mark = UserKey(SaveKeys::IsFirstPlay, userName_);
    if (storage_.HasKey(mark)) return true;
    // The mark lives in the preference store; losing the store must not make
    // a new player whose first save overwrites an intact house.
    int records = 0;
    // Only files that every save writes are counted, as they show that a whole save took place.
    // One is enough to count as a save.
    for (const SaveItem& item : SaveTable())
        if (item.everySave && item.IsFile() && storage_.FileExists(KeyOf(item))) ++records;
    if (records == 0) return false;
    std::string line = "The save of \"" + userName_ + "\" has lost its \"IsFirstPlay\" mark but " +
                       std::to_string(records) + " record files are there: loading them";
    // Putting the mark back is a convenience: if it fails, the files still answer for this user,
    // and the next start finds them the same way.
    try {
        storage_.SetInt(mark, 1);
    } catch (const std::exception& e) {
        line += " (the mark could not be put back: " + std::string(e.what()) + ")";
    }
    engine::Log::Error(line);
    return true;
}

void LocalSave::StartNewPlayer(PlayerState& state) const {
    // Only the mark is stored here. The new house exists in memory alone until a save writes it.
    storage_.SetInt(UserKey(SaveKeys::IsFirstPlay, userName_), 1);
    engine::Log::Info("New player \"" + userName_ + "\"");
    NewPlayer::Make(state, {slots_, engine::Clock::Instance().Now()});
}

void LocalSave::Load(PlayerState& state) const {
    engine::Log::Info("Loading the save of \"" + userName_ + "\"");
    SaveItemReader reader(storage_, {slots_, engine::Clock::Instance().Now()});
    for (const SaveItem& item : SaveTable()) {
        if (!item.everySave) continue;
        // The reader is shared by all items, so it must be told the item and its key before the
        // item reads through it.
        reader.Start(item, KeyOf(item));
        item.read(state, reader);
    }
    // The areas' slot counts may have changed with the content since this save.
    FitSavedMap("Lounge", state.map, state.loungeItems, slots_.lounge);
    FitSavedMap("Garden", state.garden, state.gardenItems, slots_.garden);
    FitSavedMap("Bedroom", state.bedroom, state.bedroomItems, slots_.bedroom);
    FitSavedMap("Rooftop", state.rooftop, state.rooftopItems, slots_.rooftop);
    // A placement that was confirmed without a drop left such records behind.
    ReturnUnplacedToStorage("Lounge", state.map, state.loungeItems);
    ReturnUnplacedToStorage("Garden", state.garden, state.gardenItems);
    ReturnUnplacedToStorage("Bedroom", state.bedroom, state.bedroomItems);
    ReturnUnplacedToStorage("Rooftop", state.rooftop, state.rooftopItems);

    // Mending comes last, so it checks the state as the fitting steps left it. Its lines alone
    // decide about the write below: changes made only by the fitting steps reach storage with the
    // next save.
    const std::vector<std::string> mends = MendSavedState(state, bounds_);
    if (mends.empty()) return;
    for (const std::string& line : mends) engine::Log::Error("Save item " + line);
    // Written back at once, so the same mend is not made and logged again at
    // the next start. The quit time stays as loaded: the offline update needs it.
    try {
        engine::Commit commit = storage_.BeginCommit();
        Write(state, commit);
        commit.Apply();
        engine::Log::Info("Saved the mended save of \"" + userName_ + "\"");
    } catch (const std::exception& e) {
        // A failed write does not fail the load. The mended state stays in memory and play goes on
        // with it.
        engine::Log::Error(std::string("The mended save was not written: ") + e.what());
    }
}

bool LocalSave::Save(PlayerState& state) const { return Save(state, {}); }

bool LocalSave::Save(PlayerState& state, std::initializer_list<std::string_view> alsoNamed) const {
    if (state.map.items.empty()) return false;
    // Set before Write so that the commit carries this moment. It stays changed in memory even
    // when the commit fails.
    state.lastTimeQuit = engine::Clock::Instance().Now();
    try {
        engine::Commit commit = storage_.BeginCommit();
        Write(state, commit);
        for (std::string_view name : alsoNamed) {
            const SaveItem& item = StateItem(name);
            // Goes into the same commit as the regular items, so neither part can be stored
            // without the other.
            item.write(state, commit, KeyOf(item));
        }
        commit.Apply();
        engine::Log::Info("Saved the game of \"" + userName_ + "\"");
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The save was not written: ") + e.what());
        return false;
    }
}

bool LocalSave::Keep(const PlayerState& state) const {
    try {
        engine::Commit commit = storage_.BeginCommit();
        Write(state, commit);
        // The mark joins the commit, so it cannot claim a save whose records were refused. Unlike
        // Save, this neither stamps the quit time nor turns down a lounge without slots.
        commit.SetInt(UserKey(SaveKeys::IsFirstPlay, userName_), 1);
        commit.Apply();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The save was not kept: ") + e.what());
        return false;
    }
}

void LocalSave::Write(const PlayerState& state, engine::StorageWriter& out) const {
    for (const SaveItem& item : SaveTable())
        if (item.everySave) item.write(state, out, KeyOf(item));
}

void LocalSave::WriteNow(const PlayerState& state, std::initializer_list<std::string_view> names) const {
    engine::Commit commit = storage_.BeginCommit();
    for (std::string_view name : names) {
        // A wrong name throws before Apply, so the names ahead of it are not stored either.
        const SaveItem& item = StateItem(name);
        item.write(state, commit, KeyOf(item));
    }
    commit.Apply();
}

void LocalSave::ReadNow(PlayerState& state, std::initializer_list<std::string_view> names) const {
    SaveItemReader reader(storage_, {slots_, engine::Clock::Instance().Now()});
    for (std::string_view name : names) {
        const SaveItem& item = StateItem(name);
        reader.Start(item, KeyOf(item));
        item.read(state, reader);
    }
    // These items are written only when they change: the stand-in is written
    // now, or the same value would be set aside again at every start.
    if (!reader.StoodInForUnreadable()) return;
    try {
        WriteNow(state, names);
    } catch (const std::exception& e) {
        // The values just read stay in the state, so the caller can go on; the next start meets
        // the unreadable item again.
        engine::Log::Error(std::string("The stand-in values were not written: ") + e.what());
    }
}

}  // namespace catnook
