#pragma once
// Lap timer with millisecond results, used to bound retry loops by elapsed time. It reads a
// monotonic clock, so a change of the time of day does not show in the durations.

#include <chrono>
#include <memory>

class TlMeasurer {
public:
    enum StartMode_e { StartMode_Stopped = 0, StartMode_Started = 1 };

    class MeasurerData {
    public:
        void Start();
        // Closes the current lap, adds it to the total, starts the next; returns the lap in ms.
        long long Lap();
        long long End();
        long long GetLastDurationInMilliSecs() const;
        long long GetTotalDurationInMilliSecs() const;
        bool IsRunning() const { return m_running; }

    private:
        using Clock = std::chrono::steady_clock;
        Clock::time_point m_lapStart{};
        Clock::time_point m_latestReading{};
        std::chrono::microseconds m_lastLap{0};
        std::chrono::microseconds m_total{0};
        bool m_running = false;
    };

    explicit TlMeasurer(StartMode_e mode = StartMode_Stopped);
    ~TlMeasurer();

    TlMeasurer(const TlMeasurer&) = delete;
    TlMeasurer& operator=(const TlMeasurer&) = delete;

    void Start();
    long long End();
    // While running, includes the current lap up to now without changing the measurer.
    long long GetTotalDurationInMilliSecs() const;

private:
    std::unique_ptr<MeasurerData> m_data;
};
