/*
 * Reduces a settings file's bytes and its folder to one key and looks for earlier answers to that
 * key in a text store. The constructor builds the key and reads the store; Answer appends a
 * verdict with the same key, so a later construction from the same bytes and folder finds it. With
 * an empty personal folder the store path is empty, and an answer lives in memory only.
 */
#include "platform/printers/command_trust.h"

#include <nettle/sha2.h>

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* StoreName = "allowed-commands";
// The trailing space belongs to each word, so what follows it is compared whole with the key.
constexpr std::string_view Allowed = "allowed ", Refused = "refused ";
constexpr char Hex[] = "0123456789abcdef";

std::string DigestOf(std::string_view bytes) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
  uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&context, sizeof digest, digest);
  std::string text;
  for (const uint8_t byte : digest) text += {Hex[byte >> 4], Hex[byte & 15]};
  return text;
}

// The folder as one line of the store, and one text for each folder.
std::string FolderText(const fs::path& folder) {
  std::error_code unknown;
  const fs::path real = fs::canonical(folder, unknown);
  std::string text;
  for (const char c : (unknown ? folder : real).string()) {
    const auto byte = static_cast<unsigned char>(c);
    // A newline becomes "%0a", so a folder name cannot start a second line; "%" becomes "%25", so
    // a name that really contains "%0a" stays different.
    if (byte < 0x20 || byte == 0x7f || c == '%') text += {'%', Hex[byte >> 4], Hex[byte & 15]};
    else text += c;
  }
  return text;
}

}  // namespace

CommandTrust::CommandTrust(std::optional<std::string_view> bytes, const fs::path& folder, const fs::path& personalFolder)
    : untrusted_(true), store_(personalFolder.empty() ? fs::path() : personalFolder / StoreName) {
  if (!bytes) {
    // A set answer also makes Undecided() false, so the user is not asked.
    answer_ = false;
    return;
  }
  key_ = DigestOf(*bytes) + " " + FolderText(folder);
  std::ifstream store(store_);
  for (std::string line; std::getline(store, line);) {
    for (const std::string_view verdict : {Allowed, Refused})
      if (line.starts_with(verdict) && std::string_view(line).substr(verdict.size()) == key_) answer_ = verdict == Allowed;
  }
}

void CommandTrust::Answer(bool allowed) {
  answer_ = allowed;
  if (store_.empty()) return;
  std::error_code ignored;
  fs::create_directories(store_.parent_path(), ignored);
  std::ofstream(store_, std::ios::app) << (allowed ? Allowed : Refused) << key_ << "\n";
}
