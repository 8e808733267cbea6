#include "util/time/measurer.h"

namespace {
long long ToMilliSecs(std::chrono::microseconds duration)
{
    return duration.count() / 1000;  // truncating: laps under 1 ms give 0
}
}  // namespace

void TlMeasurer::MeasurerData::Start()
{
    m_running = true;
    m_lapStart = m_latestReading = Clock::now();
}

long long TlMeasurer::MeasurerData::Lap()
{
    m_latestReading = Clock::now();
    m_lastLap = std::chrono::duration_cast<std::chrono::microseconds>(m_latestReading - m_lapStart);
    m_total += m_lastLap;
    m_lapStart = m_latestReading;
    return GetLastDurationInMilliSecs();
}

long long TlMeasurer::MeasurerData::End()
{
    if (m_lapStart == Clock::time_point{})
        return 0;  // never started: there is no lap to close
    const long long lap = Lap();
    m_running = false;
    return lap;
}

long long TlMeasurer::MeasurerData::GetLastDurationInMilliSecs() const
{
    return ToMilliSecs(m_lastLap);
}

long long TlMeasurer::MeasurerData::GetTotalDurationInMilliSecs() const
{
    return ToMilliSecs(m_total);
}

TlMeasurer::TlMeasurer(StartMode_e mode) : m_data(std::make_unique<MeasurerData>())
{
    if (mode == StartMode_Started)
        Start();
}

TlMeasurer::~TlMeasurer() = default;

void TlMeasurer::Start()
{
    m_data->Start();
}

long long TlMeasurer::End()
{
    return m_data->End();
}

long long TlMeasurer::GetTotalDurationInMilliSecs() const
{
    if (!m_data->IsRunning())
        return m_data->GetTotalDurationInMilliSecs();
    MeasurerData snapshot = *m_data;
    snapshot.Lap();
    return snapshot.GetTotalDurationInMilliSecs();
}
