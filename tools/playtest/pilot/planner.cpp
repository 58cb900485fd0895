#include "playtest/pilot/planner.h"

#include "playtest/pilot/hands.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace zubble {

namespace {

constexpr double CUBE = Settings::unitWidthScaled;
constexpr double STEP_SECONDS = Hands::LEAST_GAP_MILLISECONDS / 1000;

/// Flights that are kept for the foremost intention. The narrow beam nearly always gets there.
constexpr int BEAM_WIDTHS[] = {100, 1000};
/// Flights that are behind are still kept, half as many for each of these intentions, in case the leaders have run into
/// a dead end.
constexpr int TRAILING_INTENTIONS = 2;
/// The search ends when no intention has been fulfilled for this long, plus a moving platform's round trip.
constexpr double PATIENCE_SECONDS = 12;
/// Steps for which an easier finish may still beat the first one.
constexpr int EXTRA_STEPS = 9;
/// Steps in which a risk is forgiven, since the dog may be in it from the start.
constexpr int GRACE_STEPS = 2;

// What a flight is judged by, in seconds.
constexpr double SECONDS_PER_MISSING_CUBE = 0.6;
constexpr double SECONDS_PER_CUBE_TO_FALL = 0.1;
constexpr double SECONDS_PER_CUBE_OF_BOUNCE = 0.6;
/// For each better flight in the same neighbourhood. It spreads the beam, so that detours are found.
constexpr double CROWDING_SECONDS = 0.12;
/// How far ahead the dog's sideways speed is taken to carry it.
constexpr double MOMENTUM_SECONDS = 0.15;

std::uint64_t hashOf(std::initializer_list<double> values) {
    constexpr std::uint64_t SCATTER = 0x9E3779B97F4A7C15;
    std::uint64_t hash = 0;
    for (const double value : values) {
        hash = (hash ^ (hash >> 29) ^ static_cast<std::uint64_t>(std::lrint(value))) * SCATTER + 1;
    }
    return hash;
}

/// Equal for flights that differ too little to be followed both.
std::uint64_t likenessOf(const DogState& dog) {
    return hashOf({1.0 * dog.progress, dog.position.x / 6, dog.position.y / 12, dog.velocity.x / 30,
                   dog.velocity.y / 60, dog.inFrenzy() ? dog.spin / 10 : 99, 1.0 * dog.steering, 1.0 * dog.wearHash,
                   1.0 * dog.sheepTaken, 1.0 * dog.landedProp});
}

std::uint64_t neighbourhoodOf(const DogState& dog) {
    return hashOf(
        {1.0 * dog.progress, dog.position.x / CUBE, dog.apex() / CUBE, dog.landedAt.y / CUBE, 1.0 * dog.inFrenzy()});
}

class BeamSearch {
public:
    BeamSearch(Simulator& simulator, std::optional<int> daredIntention, int width)
        : _simulator(simulator), _daredIntention(daredIntention), _width(width) {}

    SearchResult run(const DogState& start) {
        const int patience = static_cast<int>((PATIENCE_SECONDS + 2 * _simulator.longestWay()) / STEP_SECONDS);
        _beam = {{start}};
        _nearest = start;
        for (int deadline = patience; _step < deadline && !_beam.empty(); ++_step) {
            const int progressBefore = _nearest.progress;
            const bool hadFinish = _finish.has_value();
            narrow(expand());
            if (_finish && !hadFinish) {
                deadline = _step + 1 + EXTRA_STEPS;
            } else if (!_finish && _nearest.progress > progressBefore) {
                deadline = _step + patience;
            }
        }
        return _finish ? SearchResult{planOf(*_finish), _finish->dog} : SearchResult{std::nullopt, _nearest};
    }

private:
    struct Flight {
        DogState dog;
        /// Its steering before the last step, as an index into the history.
        int past = DogState::NONE;
        double score = 0;
    };
    struct Move {
        int steering;
        int past;
    };

    std::vector<Flight> expand() {
        std::vector<Flight> flights;
        flights.reserve(_beam.size() * 3);
        for (const Flight& parent : _beam) {
            int past = DogState::NONE;
            if (_step > 0) {
                past = static_cast<int>(_history.size());
                _history.push_back({parent.dog.steering, parent.past});
            }
            for (const int steering : {0, 1, -1}) {
                if (Flight flight{parent.dog, past};
                    _simulator.step(flight.dog, steering) && isAllowed(flight.dog, parent.dog)) {
                    flight.score = scoreOf(flight.dog);
                    note(flight);
                    flights.push_back(flight);
                }
            }
        }
        return flights;
    }

    bool isAllowed(DogState& dog, const DogState& parent) const {
        if (_step < GRACE_STEPS) {
            dog.risk = {};
        }
        return dog.risk.empty() || (_daredIntention && parent.progress >= *_daredIntention);
    }

    double scoreOf(const DogState& dog) const {
        const glm::dvec2 aim = _simulator.aimOf(dog);
        const double across = std::abs(aim.x - dog.position.x - dog.velocity.x * MOMENTUM_SECONDS);
        return dog.effort + across / Settings::maxVelocity +
               std::max(aim.y - dog.apex(), 0.0) / CUBE * SECONDS_PER_MISSING_CUBE +
               std::max(dog.landedAt.y + CUBE - aim.y, 0.0) / CUBE * SECONDS_PER_CUBE_TO_FALL - bounceBonusOf(dog);
    }

    /// Height is easily lost and hard to regain, and the next leg may need it.
    static double bounceBonusOf(const DogState& dog) {
        constexpr double USEFUL_HEIGHT = 3.3 * CUBE;
        return std::min(dog.apex() - dog.landedAt.y, USEFUL_HEIGHT) / CUBE * SECONDS_PER_CUBE_OF_BOUNCE;
    }

    void note(const Flight& flight) {
        const DogState& dog = flight.dog;
        if (_simulator.hasFinished(dog)) {
            const double total = _step * STEP_SECONDS + dog.effort - bounceBonusOf(dog);
            if (!_finish || total < _finish->score) {
                _finish = {dog, flight.past, total};
            }
        }
        const double distance = glm::distance(_simulator.aimOf(dog), dog.position);
        if (dog.progress > _nearest.progress || (dog.progress == _nearest.progress && distance < _nearestDistance)) {
            _nearest = dog;
            _nearestDistance = distance;
        }
    }

    void narrow(const std::vector<Flight>& flights) {
        std::vector<std::pair<double, std::size_t>> ranking;
        for (std::size_t index = 0; index < flights.size(); ++index) {
            ranking.emplace_back(flights[index].score, index);
        }
        std::ranges::sort(ranking);

        std::unordered_set<std::uint64_t> seen(ranking.size());
        std::unordered_map<std::uint64_t, int> crowds;
        std::vector<std::pair<double, std::size_t>> spread;
        int lead = 0;
        for (const auto& [score, index] : ranking) {
            const DogState& dog = flights[index].dog;
            if (seen.insert(likenessOf(dog)).second && !_simulator.isDoomed(dog)) {
                spread.emplace_back(score + CROWDING_SECONDS * crowds[neighbourhoodOf(dog)]++, index);
                lead = std::max(lead, dog.progress);
            }
        }
        std::ranges::sort(spread);

        _beam.clear();
        int kept[TRAILING_INTENTIONS + 1] = {};
        for (const auto& [score, index] : spread) {
            const int behind = std::min(lead - flights[index].dog.progress, TRAILING_INTENTIONS);
            if (kept[behind]++ < _width >> behind) {
                _beam.push_back(flights[index]);
            }
        }
    }

    Plan planOf(const Flight& flight) const {
        Plan plan{flight.dog.steering};
        for (int past = flight.past; past != DogState::NONE; past = _history[past].past) {
            plan.push_front(_history[past].steering);
        }
        return plan;
    }

    Simulator& _simulator;
    const std::optional<int> _daredIntention;
    const int _width;
    int _step = 0;
    std::vector<Flight> _beam;
    std::vector<Move> _history;
    std::optional<Flight> _finish;
    DogState _nearest;
    double _nearestDistance = INFINITY;
};

} // namespace

SearchResult findPlan(Simulator& simulator, const DogState& start, std::optional<int> daredIntention) {
    SearchResult result;
    for (const int width : BEAM_WIDTHS) {
        result = BeamSearch(simulator, daredIntention, width).run(start);
        if (result.plan) {
            break;
        }
    }
    return result;
}

bool stillWorks(Simulator& simulator, DogState dog, const Plan& plan) {
    const bool survives = std::ranges::all_of(plan, [&](int steering) { return simulator.step(dog, steering); });
    return survives && dog.risk.empty() && simulator.hasFinished(dog);
}

} // namespace zubble
