// Runs a fuzz target without libFuzzer, for the smoke runs inside ./test:
//   fuzz_records [--runs=N] [--seed=S] FOLDER_OR_FILE...
// Every file given (or in a folder given) is run first, then N inputs made
// from them by deterministic mutations (bytes flipped or set to 0, 0xFF,
// 0x7F or 0x80, runs inserted, removed, repeated or cut off, two inputs
// spliced), then a few edge inputs (empty, one byte, blocks of zeros and of
// 0xFF). The same arguments always run the same inputs. A crash, a failed
// check or a hang (CTest's timeout) fails the run; on a crash or failed check
// the input is written to "<target>-crash-input", to be replayed by passing
// that file alone.
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

struct Random {
  uint64_t state;
  uint64_t next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  size_t below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(next() % n); }
};

Bytes readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void mutate(Bytes& b, Random& r, const std::vector<Bytes>& seeds) {
  static const uint8_t kSpecial[] = {0x00, 0xFF, 0x7F, 0x80, 0x01, 0x20, 0x0A, 0x0D, '[', '=', '&', '-', '9'};
  const int edits = 1 + static_cast<int>(r.below(4));
  for (int e = 0; e < edits; ++e) {
    switch (r.below(8)) {
      case 0:  // flip a bit
        if (!b.empty()) b[r.below(b.size())] ^= static_cast<uint8_t>(1u << r.below(8));
        break;
      case 1:  // a special byte
        if (!b.empty()) b[r.below(b.size())] = kSpecial[r.below(sizeof kSpecial)];
        break;
      case 2:  // a random byte
        if (!b.empty()) b[r.below(b.size())] = static_cast<uint8_t>(r.next());
        break;
      case 3: {  // insert a run
        const size_t at = r.below(b.size() + 1), n = 1 + r.below(64);
        b.insert(b.begin() + static_cast<long>(at), n, kSpecial[r.below(sizeof kSpecial)]);
        break;
      }
      case 4: {  // remove a run
        if (b.empty()) break;
        const size_t at = r.below(b.size()), n = 1 + r.below(std::min<size_t>(b.size() - at, 512));
        b.erase(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
        break;
      }
      case 5:  // cut off the end
        b.resize(r.below(b.size() + 1));
        break;
      case 6: {  // repeat a run
        if (b.empty()) break;
        const size_t at = r.below(b.size()), n = 1 + r.below(std::min<size_t>(b.size() - at, 256));
        const Bytes run(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
        b.insert(b.begin() + static_cast<long>(r.below(b.size() + 1)), run.begin(), run.end());
        break;
      }
      default: {  // splice with another input
        const Bytes& other = seeds[r.below(seeds.size())];
        if (other.empty()) break;
        const size_t from = r.below(other.size());
        b.resize(r.below(b.size() + 1));
        b.insert(b.end(), other.begin() + static_cast<long>(from), other.end());
        break;
      }
    }
  }
}

std::string crashFile = "fuzz-crash-input";
const Bytes* current = nullptr;

// On a crash or a failed check, the input being run is written out.
void saveInput(int sig) {
  if (current) {
    const int fd = ::open(crashFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      (void)!::write(fd, current->data(), current->size());
      ::close(fd);
    }
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void run(const Bytes& input) {
  current = &input;
  LLVMFuzzerTestOneInput(input.data(), input.size());
  current = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  long runs = 0;
  uint64_t seed = 1;
  std::vector<Bytes> seeds;
  crashFile = std::filesystem::path(argv[0]).filename().string() + "-crash-input";
  for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, saveInput);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--runs=", 0) == 0 || arg.rfind("-runs=", 0) == 0) {
      runs = std::strtol(arg.c_str() + arg.find('=') + 1, nullptr, 10);
    } else if (arg.rfind("--seed=", 0) == 0) {
      seed = std::strtoull(arg.c_str() + 7, nullptr, 10);
    } else if (std::filesystem::is_directory(arg)) {
      std::vector<std::filesystem::path> files;
      for (const auto& e : std::filesystem::directory_iterator(arg))
        if (e.is_regular_file()) files.push_back(e.path());
      std::sort(files.begin(), files.end());
      for (const auto& f : files) seeds.push_back(readFile(f));
    } else {
      seeds.push_back(readFile(arg));
    }
  }
  if (seeds.empty()) seeds.push_back({});
  for (const Bytes& s : seeds) run(s);
  Random r{seed};
  for (long i = 0; i < runs; ++i) {
    Bytes b = seeds[r.below(seeds.size())];
    mutate(b, r, seeds);
    run(b);
  }
  if (runs > 0)
    for (size_t n : {0, 1, 2, 7, 64, 4096, 70000}) {
      run(Bytes(n, 0x00));
      run(Bytes(n, 0xFF));
    }
  std::printf("%zu seeds and %ld mutations run\n", seeds.size(), runs);
  return 0;
}
