#include "platform/printers/command_trust.h"

#include <nettle/sha2.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* StoreName = "allowed-commands";

// The SHA-256 of the file's bytes in hexadecimal; nothing when it cannot be read.
std::optional<std::string> DigestOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (in.bad()) return std::nullopt;
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
  uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&context, sizeof digest, digest);
  static constexpr char Hex[] = "0123456789abcdef";
  std::string text;
  for (const uint8_t byte : digest) text += {Hex[byte >> 4], Hex[byte & 15]};
  return text;
}

}  // namespace

CommandTrust::CommandTrust(const fs::path& settings, fs::path personalFolder)
    : untrusted_(true), settings_(settings), store_(personalFolder.empty() ? fs::path() : personalFolder / StoreName) {
  // A file that cannot be read now has nothing to allow: its commands stay refused.
  const std::optional<std::string> digest = DigestOf(settings);
  if (!digest) {
    answer_ = false;
    return;
  }
  digest_ = *digest;
  std::ifstream store(store_);
  for (std::string line; std::getline(store, line);) {
    std::istringstream words(line);
    std::string verdict, digestSeen;
    words >> verdict >> digestSeen;
    if (digestSeen == digest_ && (verdict == "allow" || verdict == "refuse")) answer_ = verdict == "allow";
  }
}

void CommandTrust::Answer(bool allowed) {
  answer_ = allowed;
  if (store_.empty()) return;
  std::error_code ignored;
  fs::create_directories(store_.parent_path(), ignored);
  // The path is only a reminder for whoever reads the file; a line end in it would make lines.
  std::string where = settings_.string();
  for (char& c : where)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  std::ofstream(store_, std::ios::app) << (allowed ? "allow " : "refuse ") << digest_ << " " << where << "\n";
}
