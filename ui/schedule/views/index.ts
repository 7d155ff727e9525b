// The task views that the main area shows, by the name it knows them by.
export { InboxView } from './InboxView';
export { ProjectView } from './ProjectView';
export { TodayView } from './TodayView';
export { UpcomingView } from './UpcomingView';
