#pragma once
// Latencies in microseconds, counted in bins: one microsecond wide up to kFineUs, a millisecond
// wide beyond, so percentiles stay exact where the goals lie and merging threads is addition.
#include <cstdint>
#include <vector>

namespace roomsbench {

class LatencyHistogram {
 public:
  static constexpr int64_t kFineUs = 100000;
  static constexpr int64_t kCoarseUs = 1000;
  static constexpr int64_t kMaxUs = 60000000;

  LatencyHistogram() : m_bins(kFineUs + (kMaxUs - kFineUs) / kCoarseUs + 1) {}

  void Add(int64_t us) {
    ++m_bins[BinOf(us)];
    ++m_count;
  }

  void Merge(const LatencyHistogram& other) {
    for (size_t i = 0; i < m_bins.size(); ++i) m_bins[i] += other.m_bins[i];
    m_count += other.m_count;
  }

  uint64_t Count() const { return m_count; }

  // The latency that a share `p` (0..1) of the samples do not exceed; the last bin holds
  // everything past kMaxUs.
  double PercentileUs(double p) const {
    if (m_count == 0) return 0;
    const auto rank = static_cast<uint64_t>(p * double(m_count - 1)) + 1;
    uint64_t seen = 0;
    for (size_t i = 0; i < m_bins.size(); ++i) {
      seen += m_bins[i];
      if (seen >= rank) return double(UpperUs(i));
    }
    return double(kMaxUs);
  }

 private:
  static size_t BinOf(int64_t us) {
    if (us < 0) us = 0;
    if (us < kFineUs) return size_t(us);
    if (us >= kMaxUs) us = kMaxUs;
    return size_t(kFineUs + (us - kFineUs) / kCoarseUs);
  }
  static int64_t UpperUs(size_t bin) {
    if (int64_t(bin) < kFineUs) return int64_t(bin);
    return kFineUs + (int64_t(bin) - kFineUs + 1) * kCoarseUs;
  }

  std::vector<uint64_t> m_bins;
  uint64_t m_count = 0;
};

}  // namespace roomsbench
