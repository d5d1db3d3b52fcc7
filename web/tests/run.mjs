// The browser tests: `node web/tests/run.mjs BUILD_DIR` (scripts/web --check runs them).
import { resolve } from 'node:path';

process.env.KELVARO_WEB_BUILD = resolve(process.argv[2] || 'build/web');
await import('./game.test.mjs');
