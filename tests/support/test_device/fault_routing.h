#pragma once
// The device layer pointed at the test device through fault servers (fault_server.h): one fault a
// printer on the network can show, put on its SNMP agent, its web server or both, as a case for
// tests that measure how the device layer, the model and the panels cope. Header-only, like
// device_routing.h, because the device layer belongs to the test program.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device/device_access.h"
#include "device/host_manager.h"
#include "device/port_map.h"
#include "tests/support/test_device/device_routing.h"
#include "tests/support/test_device/fault_server.h"
#include "tests/support/test_device/test_device.h"

enum class PdDeviceFault {
    // Nothing listens on the printer's ports.
    RefusedPort,
    // The printer takes every request and answers none.
    SilentHost,
    // Every answer comes a second late, or three.
    LateAnswer1s,
    LateAnswer3s,
    // The web server's answers come one byte a second; SNMP answers as usual.
    Trickle,
    // Every answer is bytes of no protocol.
    Garbage,
    // The agent answers the first request (a version 3 client's discovery of its engine) and is
    // then silent; the web server answers as usual.
    EngineThenSilent,
    // The agent refuses a request (a version 1 request past its end) and is then silent; the web
    // server resets the first connection and is then silent.
    RefuseThenSilent,
    // The HTTPS port shows a certificate from an authority nobody trusts; the rest answers.
    UntrustedCertificate,
    // The printer's name does not resolve (a label longer than DNS allows, which the resolver
    // refuses without asking anyone).
    UnresolvableName,
};

inline const char* PdDeviceFaultName(PdDeviceFault fault)
{
    switch (fault) {
    case PdDeviceFault::RefusedPort: return "refused port";
    case PdDeviceFault::SilentHost: return "silent host";
    case PdDeviceFault::LateAnswer1s: return "late answers 1 s";
    case PdDeviceFault::LateAnswer3s: return "late answers 3 s";
    case PdDeviceFault::Trickle: return "trickle 1 byte/s";
    case PdDeviceFault::Garbage: return "garbage";
    case PdDeviceFault::EngineThenSilent: return "engine then silent";
    case PdDeviceFault::RefuseThenSilent: return "refuse then silent";
    case PdDeviceFault::UntrustedCertificate: return "untrusted certificate";
    case PdDeviceFault::UnresolvableName: return "unresolvable name";
    }
    return "";
}

// Why a device call failed, in the words of the measured tables.
inline const char* PdDeviceFailureName(PdDeviceFailure_e reason)
{
    switch (reason) {
    case PdDeviceFailure_e::None: return "-";
    case PdDeviceFailure_e::NoAnswer: return "no answer";
    case PdDeviceFailure_e::Refused: return "refused";
    case PdDeviceFailure_e::NameNotFound: return "name not found";
    case PdDeviceFailure_e::CredentialsRefused: return "credentials refused";
    case PdDeviceFailure_e::UntrustedCertificate: return "certificate not trusted";
    case PdDeviceFailure_e::NotProtocol: return "not its protocol";
    case PdDeviceFailure_e::Deadline: return "stopped at the deadline";
    case PdDeviceFailure_e::TlsLibraryMissing: return "TLS library missing";
    case PdDeviceFailure_e::SnmpLibraryMissing: return "SNMP library missing";
    case PdDeviceFailure_e::PrintingLibraryMissing: return "printing library missing";
    }
    return "?";
}

inline std::vector<PdDeviceFault> PdEveryDeviceFault()
{
    return {PdDeviceFault::RefusedPort,      PdDeviceFault::SilentHost,           PdDeviceFault::LateAnswer1s,
            PdDeviceFault::LateAnswer3s,     PdDeviceFault::Trickle,              PdDeviceFault::Garbage,
            PdDeviceFault::EngineThenSilent, PdDeviceFault::RefuseThenSilent,     PdDeviceFault::UntrustedCertificate,
            PdDeviceFault::UnresolvableName};
}

class PdFaultyDevice {
public:
    // Routes the device layer to `device` through servers of the fault; the failure memory is
    // cleared for the host. The device's scenario is left as the test set it.
    PdFaultyDevice(PdTestDevice& device, PdDeviceFault fault) : m_device(device), m_fault(fault) {}
    ~PdFaultyDevice()
    {
        m_servers.clear();
        m_device.Web().SetCertificate(PdHttpResponder::Certificate::Trusted);
        PdRouteToTestDevice(m_device);
        HostManager::SetValidState(Host(), true);
    }
    PdFaultyDevice(const PdFaultyDevice&) = delete;
    PdFaultyDevice& operator=(const PdFaultyDevice&) = delete;

    bool Start(std::string& error)
    {
        PdRouteToTestDevice(m_device);
        using Kind = PdFaultServer::Kind;
        using Protocol = PdFaultServer::Protocol;
        Kind kind = Kind::Late;
        int milliSecs = 0;
        bool snmp = true;
        bool web = true;
        switch (m_fault) {
        case PdDeviceFault::RefusedPort: kind = Kind::Refuse; break;
        case PdDeviceFault::SilentHost: kind = Kind::Silent; break;
        case PdDeviceFault::LateAnswer1s: milliSecs = 1000; break;
        case PdDeviceFault::LateAnswer3s: milliSecs = 3000; break;
        case PdDeviceFault::Trickle: kind = Kind::Trickle; snmp = false; break;
        case PdDeviceFault::Garbage: kind = Kind::Garbage; break;
        case PdDeviceFault::EngineThenSilent: kind = Kind::AnswerThenSilent; web = false; break;
        case PdDeviceFault::RefuseThenSilent: kind = Kind::RefuseThenSilent; break;
        case PdDeviceFault::UntrustedCertificate:
            m_device.Web().SetCertificate(PdHttpResponder::Certificate::UnknownAuthority);
            return true;
        case PdDeviceFault::UnresolvableName: return true;
        }
        std::vector<std::pair<unsigned short, unsigned short>> ports;
        for (const PdTestDevicePortMapEntry& entry : m_device.PortMap()) {
            const bool isSnmp = entry.devicePort == 161;
            if (isSnmp ? !snmp : !web) {
                ports.emplace_back(entry.devicePort, entry.loopbackPort);
                continue;
            }
            auto server = std::make_unique<PdFaultServer>();
            PdFaultServer::Setup setup;
            setup.protocol = isSnmp ? Protocol::Datagrams : Protocol::Connections;
            setup.kind = kind;
            setup.target = entry.loopbackPort;
            setup.milliSecs = milliSecs;
            if (!server->Start(setup, error))
                return false;
            ports.emplace_back(entry.devicePort, server->Port());
            m_servers.push_back(std::move(server));
        }
        PdSetDeviceTestPorts(ports);
        HostManager::SetValidState(Host(), true);
        return true;
    }

    // The printer's host as the device layer is to ask it.
    std::string Host() const
    {
        return m_fault == PdDeviceFault::UnresolvableName ? std::string(64, 'x') + ".invalid" : "127.0.0.1";
    }
    PdDeviceFault Fault() const { return m_fault; }

private:
    PdTestDevice& m_device;
    PdDeviceFault m_fault;
    std::vector<std::unique_ptr<PdFaultServer>> m_servers;
};
