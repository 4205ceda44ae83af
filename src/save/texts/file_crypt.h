#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes.h"

/// The only way in which features read and write their save texts. A text is kept encrypted, as the
/// entry of FS::Transaction under its path (see Utils::ToSavePath). Earlier versions kept a loose file
/// for each text, with a ".bak" beside it; those are still read.
///
/// Breaking one of these rules stops the game:
/// - Write only while a transaction is open.
/// - Test or read a text before writing it for the first time in a run; if it exists, read it.
/// - Do not read a text in the transaction that wrote it, even after deleting it. Testing it is fine.
/// - Do not read a text in the transaction that deleted it.
namespace quoffles::FileCrypt {

/// Reaches the disk when the transaction ends.
void WriteAllText(std::string_view path, std::string_view text);
/// Empty when there is nothing readable. That is reported, so ask Exists first. A save that was written
/// with another key stops the game, and so stays as it is.
std::string ReadAllText(std::string_view path);
/// Counts what the open transaction has staged.
bool Exists(std::string_view path);
/// The entry goes when the transaction ends, loose files at once.
void Delete(std::string_view path);
/// For clearing a feature, whose text may be missing or may just have been written.
void DeleteIfExists(std::string_view path);

/// Where the loose file of that name would lie.
std::string FullPath(std::string_view fileName);

Bytes EncryptStringToBytes_Aes(std::string_view plainText, ByteView key, ByteView iv);
/// Skips a byte-order mark and replaces what is not UTF-8. Throws FormatError.
std::string DecryptStringFromBytes_Aes(ByteView cipherText, ByteView key, ByteView iv);

}  // namespace quoffles::FileCrypt
