/*
 * Keeps the save's entries in memory, collects changes to them, and hands the whole set to
 * ContainerFiles when End finds that something changed. The static methods share one Container,
 * whose lock covers those that touch the entries. Load, Exists, Contains and Delete read the disk
 * on first use; Create does not, so one of them has to come before it. LogError sets `stopped` and
 * nothing here clears it, which is how a failure deep inside a call reaches the methods above it.
 */
#include "save/container/transaction.h"

#include <mutex>
#include <utility>

#include "engine/runtime/service.h"
#include "save/container/container_files.h"
#include "save/container/errors.h"
#include "save/container/fatal_dialog.h"
#include "sdk/facade/corvane.h"

namespace quoffles::FS {

/// The state behind Transaction. A Service.
class Transaction::Container : public Object {
public:
    Container() {
        Log::Stream().Connect(*this, [this](const LogEntry& entry) {
            if (entry.type == LogType::Exception) HandleException(entry.message);
        });
    }

    // A stop error leaves `open` as it was, so that flag alone does not tell whether changes can
    // still be staged.
    bool IsOpen() const { return open && !stopped && !sealed; }
    /// Nothing may be staged: the container has stopped, or it is sealed.
    bool IsWriteProtected() const { return stopped || sealed; }

    File* Find(std::string_view path) {
        const auto entry = entries.find(path);
        return entry == entries.end() ? nullptr : &entry->second;
    }

    /// Reads the disk the first time. A failure is a stop error in the name of `operation`.
    bool EnsureLoaded(std::string_view operation) {
        // Also true after a load that failed: the disk is tried once, and `stopped` keeps anything
        // from being written afterwards.
        if (ready) return true;
        const StatusCode status = LoadData();
        if (status == StatusCode::Ok) return true;
        ReportAndStop(fmt::format("FS.{}: Error load data {}", operation, ToString(status)));
        return false;
    }

    /// Makes the transaction's changes final in memory. Returns whether there were any.
    bool ApplyChanges() {
        // Clearing counts as a change by itself: if three entries were taken out and nothing was
        // staged, End still saves, with a count of 0. Clearing an empty container does not count.
        bool changed = !std::exchange(cleared, {}).empty();
        // Deleted entries go before the loop below, since ApplyNewData treats staged bytes on a
        // deleted one as a stop error.
        changed |= std::erase_if(entries, [](const auto& entry) { return entry.second.IsDeleted(); }) > 0;
        // The right side of |= is evaluated even when `changed` is already true, so no file is
        // skipped; with || the loop would stop applying after the first change.
        for (auto& [path, file] : entries) changed |= file.ApplyNewData();
        return changed;
    }

    void UndoChanges() {
        // The old entries come back before the reset, so that deletion marks set on them before
        // Begin are lifted too.
        if (!cleared.empty()) entries = std::exchange(cleared, {});
        for (auto& [path, file] : entries) file.ResetNewData();
        // What has no data now was only created, never committed. This must follow the reset,
        // because Data() is a stop error while bytes are staged.
        std::erase_if(entries, [](const auto& entry) { return !entry.second.Data(); });
    }

    // Recursive, because Begin and HandleException call Cancel while they hold it, and handlers of
    // the two signals run under it.
    std::recursive_mutex sync;
    Entries entries;
    Entries cleared;  ///< What Begin took out of `entries`, until the transaction ends.
    ContainerFiles files;
    bool open = false;
    bool stopped = false;
    bool ready = false;
    bool sealed = false;

    Signal<> evEnded;
    Signal<> evCancelled;

private:
    StatusCode LoadData() {
        if (stopped) return StatusCode::Halt;
        ready = true;
        // ContainerFiles::Load replaces the whole map, so entries created before the first read
        // would vanish. They are refused instead, and EnsureLoaded makes that a stop error.
        if (entries.empty()) return files.Load(entries);
        ReportAndGoOn("FS.Transaction: First you need to clean up");
        return StatusCode::ActionError;
    }

    /// Whatever threw may have left the game half changed, and half of that staged.
    void HandleException(const std::string& message) {
        const std::scoped_lock lock(sync);
        // Taken before Cancel, which closes the transaction. Without one open, none is begun.
        const bool wasOpen = IsOpen();
        Cancel();
        ReportAndGoOn("FS.Transaction: Global Exception", message);
        if (wasOpen) Begin();
    }
};

bool Transaction::Begin(bool clearAll) {
    Container& container = Service<Container>();
    const std::scoped_lock lock(container.sync);
    if (container.IsWriteProtected()) return false;
    if (container.open) {
        ReportAndGoOn("FS.Transaction.Begin: Cancel the last transaction");
        Cancel();
        return false;
    }
    container.open = true;
    if (clearAll) container.cleared = std::exchange(container.entries, {});
    return true;
}

bool Transaction::End() {
    Container& container = Service<Container>();
    const std::scoped_lock lock(container.sync);
    if (container.IsWriteProtected()) return false;
    if (!container.open) {
        ReportAndGoOn("FS.Transaction: Transaction not open");
        return false;
    }
    // A transaction that changed nothing writes no file, yet still ends normally and raises
    // evEnded.
    if (container.ApplyChanges()) container.files.Save(container.entries);
    container.open = false;
    // Save returns nothing; a failed write shows only in `stopped`. That holds for the mirror too,
    // so End can return false although the main file was written.
    if (container.stopped) return false;
    container.evEnded.RaiseGuarded();
    return true;
}

void Transaction::Cancel() {
    Container& container = Service<Container>();
    const std::scoped_lock lock(container.sync);
    if (!container.IsOpen()) return;
    ReportAndGoOn("FS.Transaction: Cancel current transaction");
    container.UndoChanges();
    container.open = false;
    container.evCancelled.RaiseGuarded();
}

bool Transaction::IsOpen() {
    return Service<Container>().IsOpen();
}

bool Transaction::IsReady() {
    return Service<Container>().ready;
}

Handle<File> Transaction::Create(std::string_view path) {
    Container& container = Service<Container>();
    const std::scoped_lock lock(container.sync);
    if (container.IsWriteProtected()) return nullptr;
    if (!container.open) {
        ReportAndStop("FS.Transaction.Create: Transaction not open");
        return nullptr;
    }
    const std::string key(path);
    // An existing entry comes back as it is, even one marked deleted, and File::Write then lifts
    // the mark. A new one must be written before End saves, or EncodeImage throws and saving
    // stops.
    return container.entries.try_emplace(key, key).first->second;
}

Handle<File> Transaction::Load(std::string_view path) {
    Container& container = Service<Container>();
    const std::scoped_lock lock(container.sync);
    if (!container.EnsureLoaded("Load")) return nullptr;
    File* file = container.Find(path);
    if (!file) return nullptr;
    // Opens the way for a later Write, which refuses to replace non-empty committed bytes that
    // nobody has read.
    file->m_Used = true;
    if (!file->IsDeleted()) return file;
    ReportAndStop("FS.Transaction: Attempt to upload deleted file " + file->Path());
    return nullptr;
}

bool Transaction::Exists(std::string_view path, bool& live) {
    Container& container = Service<Container>();
    const std::scoped_lock lock(container.sync);
    live = false;
    // A load that fails here gives the same answer as a stopped container: true, with `live`
    // false.
    if (container.stopped || !container.EnsureLoaded("Exists")) return true;
    const File* file = container.Find(path);
    live = file && file->HoldsData();
    return file != nullptr;
}

bool Transaction::Contains(std::string_view path) {
    Container& container = Service<Container>();
    const std::scoped_lock lock(container.sync);
    return !container.stopped && container.EnsureLoaded("Contains") && container.Find(path);
}

void Transaction::Delete(std::string_view path) {
    Container& container = Service<Container>();
    const std::scoped_lock lock(container.sync);
    if (container.IsWriteProtected() || !container.EnsureLoaded("Delete")) return;
    if (File* file = container.Find(path)) {
        // Only a mark, which the next End carries out. If a transaction is cancelled before that,
        // the mark is lifted with the rest.
        file->Delete();
    } else {
        ReportAndGoOn(fmt::format("FS.Transaction.Delete: File {} does not exist", path));
    }
}

void Transaction::Seal() {
    Container& container = Service<Container>();
    const std::scoped_lock lock(container.sync);
    if (container.open) {
        // Undone directly and not through Cancel, so nothing is reported and evCancelled is not
        // raised.
        container.UndoChanges();
        container.open = false;
    }
    container.sealed = true;
}

void Transaction::Unseal() {
    Container& container = Service<Container>();
    const std::scoped_lock lock(container.sync);
    container.sealed = false;
}

bool Transaction::IsSealed() {
    return Service<Container>().sealed;
}

std::vector<ByteView> Transaction::PeekAll() {
    Container& container = Service<Container>();
    const std::scoped_lock lock(container.sync);
    std::vector<ByteView> contents;
    for (const auto& [path, file] : container.entries) {
        // Reads the field itself, since Data() would be a stop error for an entry with staged
        // bytes.
        if (file.m_Data) contents.emplace_back(*file.m_Data);
    }
    return contents;
}

Signal<>& Transaction::evEnded() {
    return Service<Container>().evEnded;
}

Signal<>& Transaction::evCancelled() {
    return Service<Container>().evCancelled;
}

void Transaction::LogError(std::string message, std::string stackTrace, bool stop) {
    // Before anybody hears of it, so that nothing they do can be written.
    if (stop) Service<Container>().stopped = true;
    Log::Error(">>> {}", message);
    Corvane::ReportErrorWithTrace("Unhandled", std::move(message), std::move(stackTrace));
    // Comes last, so the message is logged and reported before a dialog that may quit the game.
    if (stop) Service<FatalDialogs>().ShowOne();
}

}  // namespace quoffles::FS
