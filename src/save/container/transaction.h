#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "save/container/file.h"

namespace quoffles::FS {

/// The save container: every local save is an entry of it, and all of them reach the disk together when
/// the open transaction ends. Features go through FileCrypt. It lasts the whole run, across restarts.
///
/// Two guards keep the save consistent. An uncaught exception anywhere cancels the open transaction and
/// begins a new one. And misuse, an unreadable save or a failed write is a *stop error*: nothing is
/// written for the rest of the run, and the player gets the dialog of fatal_dialog.h.
class Transaction {
public:
    Transaction() = delete;

    /// With `clearAll` the transaction starts from no entries. When one is open already, this cancels
    /// that one, opens none and returns false.
    static bool Begin(bool clearAll = false);
    /// Commits and closes. True means that everything is on the disk.
    static bool End();
    /// Closes, and puts every entry back as it was last committed.
    static void Cancel();

    /// False once stopped, and while sealed.
    static bool IsOpen();
    /// The first Load, Exists or Delete has read the disk, or tried to.
    static bool IsReady();

    /// The entry to write to, new if need be. A stop error without an open transaction; empty once
    /// stopped. It does not read the disk, so it must not be the first call of a run.
    static Handle<File> Create(std::string_view path);
    /// The entry to read from, or empty. A stop error for one that is marked deleted.
    static Handle<File> Load(std::string_view path);
    /// Whether the container answers for `path`: it has an entry, or is stopped. `live` tells whether
    /// there is something to read, staged in the open transaction or committed.
    static bool Exists(std::string_view path, bool& live);
    /// Whether there is an entry, be it committed, staged or marked deleted. Safe to ask at any time.
    static bool Contains(std::string_view path);
    /// Takes effect at the next End, and needs no open transaction.
    static void Delete(std::string_view path);
    /// Keeps the disk as it is until Unseal, for a save that has been replaced as a whole and must not be
    /// written over by what is still in memory before the restart. The open transaction, which must have
    /// staged nothing, closes. Meanwhile no transaction opens, and writes and deletions do nothing, quietly,
    /// as though saving had stopped; what was committed can still be read.
    static void Seal();
    /// Saving goes on: the next Begin opens a transaction.
    static void Unseal();
    static bool IsSealed();

    /// The committed contents of all entries, in no order and valid until the next change. Reads no disk,
    /// and marks nothing as read.
    static std::vector<ByteView> PeekAll();

    // No transaction is open while these two are raised, so a handler only takes note.
    /// A transaction has ended, and all that it staged is on the disk.
    static Signal<>& evEnded();
    /// All that was staged since the last end is lost. Whoever saves only its changes owes those again.
    static Signal<>& evCancelled();

    /// Logs and reports `message`. With `stop` it is a stop error.
    static void LogError(std::string message, std::string stackTrace, bool stop);

private:
    class Container;
};

}  // namespace quoffles::FS
