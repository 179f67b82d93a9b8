#include "BookRows.h"

#include <benchmark/benchmark.h>

#include <optional>

#include "making/book/MakeBook.h"
#include "print/BookPdf.h"

namespace pebblewalk::bench {

namespace {

const std::optional<Book>& DefaultBook() {
  static const std::optional<Book> book = MakeBook({});
  return book;
}

void MakeDefaultBook(benchmark::State& st) {
  for (auto _ : st) {
    const std::optional<Book> book = MakeBook({});
    if (!book) st.SkipWithError("no book");
    benchmark::DoNotOptimize(book);
  }
}

void PrintDefaultBook(benchmark::State& st) {
  const std::optional<Book>& book = DefaultBook();
  if (!book) {
    st.SkipWithError("no book");
    return;
  }
  std::size_t bytes = 0;
  for (auto _ : st) {
    const std::optional<std::string> pdf = BookPdf(*book, Paper::A4);
    bytes = pdf ? pdf->size() : 0;
    benchmark::DoNotOptimize(bytes);
  }
  st.counters["bytes"] = static_cast<double>(bytes);
}

}  // namespace

void RegisterBookRows() {
  benchmark::RegisterBenchmark("book/make", MakeDefaultBook)
      ->Iterations(1)
      ->Unit(benchmark::kSecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("book/pdf", PrintDefaultBook)
      ->Iterations(3)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

}  // namespace pebblewalk::bench
