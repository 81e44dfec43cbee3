// What the benchmarks share: their command line, their medians, and the check that a benchmark
// left nothing running.
import { parseArgs } from 'node:util';

import { leftRunning } from '../testing/system.mjs';

// The options of a benchmark (parseArgs's) and the pages it measures: its other arguments, else
// the three program pages. A wrong option prints `usage` and ends the benchmark (status 2).
export function commandLine(usage, options) {
  try {
    const { values, positionals } = parseArgs({ options, allowPositionals: true });
    return { ...values, pages: positionals.length > 0 ? positionals : ['speedcalc.html', 'masscalc.html', 'areaformulas.html'] };
  } catch (error) {
    console.error(`${error.message}\nusage: ${usage}`);
    process.exit(2);
  }
}

// Both medians are one of the figures measured (none is made up between two runs); they differ
// only for an even number of runs. NaN for none.
const middle = (values, index) => (values.length === 0 ? NaN : [...values].sort((a, b) => a - b)[index]);

// The lower middle figure: of 10 runs the 5th smallest.
export const lowerMedian = (values) => middle(values, Math.floor((values.length - 1) / 2));

// The upper middle figure: of 10 runs the 6th smallest.
export const upperMedian = (values) => middle(values, Math.floor(values.length / 2));

// Once a benchmark has closed what it started: anything still running is named, and the
// benchmark's exit status is 1.
export async function checkNothingLeft() {
  const left = await leftRunning();
  if (left.length > 0) {
    console.error(`left running:\n${left.join('\n')}`);
    process.exitCode = 1;
  }
}
