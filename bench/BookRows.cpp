/*
 * Times making the default book and drawing its PDF as two benchmark rows that share one static
 * book. The make row is registered first and leaves its result for the print row.
 */
#include "BookRows.h"

#include <benchmark/benchmark.h>

#include <optional>

#include "making/book/MakeBook.h"
#include "print/BookPdf.h"

namespace pebblewalk::bench {

namespace {

// The book the make row made, for the print row after it; made there if that row did not run.
std::optional<Book>& DefaultBook() {
  static std::optional<Book> book;
  return book;
}

void MakeDefaultBook(benchmark::State& st) {
  for (auto _ : st) {
    DefaultBook() = MakeBook({});
    if (!DefaultBook()) st.SkipWithError("no book");
  }
}

void PrintDefaultBook(benchmark::State& st) {
  std::optional<Book>& book = DefaultBook();
  // Made ahead of the timed loop, so the print row run alone still leaves the making out of its
  // time.
  if (!book) book = MakeBook({});
  if (!book) {
    st.SkipWithError("no book");
    return;
  }
  std::size_t bytes = 0;
  for (auto _ : st) {
    const std::optional<std::string> pdf = BookPdf(*book, Paper::A4);
    // A drawing that fails counts as zero bytes; the counter shows the last iteration's size.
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
